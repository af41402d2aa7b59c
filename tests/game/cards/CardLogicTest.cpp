/*
 * Checks how cards are made, saved and completed, how their skills change the values on the grid,
 * and what a card pack guarantees. A template with its skill row goes through Init to become a
 * card, whose random parts are drawn once and must then survive saving. The skill tests replace
 * the real grid with slots that record what was done to them and pass both sides to the skill.
 * Draws are random, so tests either fix the range to one value or repeat until the whole set of
 * results has been seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardItemData.h"
#include "config/tables/CardLevelItemData.h"
#include "config/tables/CardSkillItemData.h"
#include "engine/save/SaveGraph.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardSkillLogic.h"
#include "game/cards/DrawCardPanel.h"
#include "game/cards/FullCardSlotUI.h"
#include "game/character/ProfessionLogic.h"
#include "game/core/CardMakerContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/character/GenerationTestFixture.h"

namespace Halvoran {
namespace {

using Config::CardEffectScope;
using Config::CardEffectTarget;
using Config::CardPackType;

// Installs the context before each test, as the tests look up skills and level ranges through
// ConfigDataMgr.
class CardTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        CardMakerContext::Install();
    }

    // Callers vary the type, the power range and the skill, and the other fields hold fixed values
    // that the first test compares. Equal bounds give a known power.
    static Config::CardItemData Template(CardType type, int minPower, int maxPower, int skillId = 1) {
        Config::CardItemData data;
        data.Id = 4;
        data.Name = "Lan Yue";
        data.Type = type;
        data.Level = CardLevel::You;
        data.CardHighLv = 7;
        data.CardCloudLv = 2;
        data.PowerValue = {minPower, maxPower};
        data.TagId = 3;
        data.RoleImagePath = "JueSe1_4";
        // An unknown id leaves the template without a skill, and Init then throws instead of
        // making a card with no effect.
        auto skill = ConfigDataMgr::GetCardSkillItemDataById(skillId);
        if (skill) data.CardSkillDatas.push_back(skill);
        return data;
    }
};

// Covers the three ways a card gets its power: a fixed range, a drawn range, and the level of the
// ended life for an own card.
TEST_F(CardTest, ATemplateMakesTheWholeCard) {
    CardLogic card;
    card.Init(Template(CardType::TiXiu, 3, 3), false);
    EXPECT_EQ(card.Type(), Config::ItemType::Card);
    EXPECT_EQ(card.Id(), 4);
    EXPECT_EQ(card.Name(), "Lan Yue");
    EXPECT_EQ(card.RoleName(), "Lan Yue");
    EXPECT_EQ(card.CurCardtype(), CardType::TiXiu);
    EXPECT_EQ(card.CurCardLevel(), CardLevel::You);
    EXPECT_EQ(card.RoleHighLv(), 7);
    EXPECT_EQ(card.RoleCloudLv(), 2);
    EXPECT_EQ(card.TagId(), 3);
    EXPECT_EQ(card.RoleIamgePath(), "JueSe1_4");
    EXPECT_FLOAT_EQ(card.PowerValue(), 3);
    EXPECT_FALSE(card.IsPlayed());
    ASSERT_TRUE(card.CardSkill());
    EXPECT_EQ(card.CardSkill()->SkillId(), 1);
    // The sort values come from the card itself: level You sorts as 1, and sorting by power uses
    // the power of 3.
    EXPECT_EQ(card.GetCardSortValue(CardSortType::Rarity), 1);
    EXPECT_EQ(card.GetCardSortValue(CardSortType::Power), 3);

    // A range draws every whole value in it, ends included, and nothing past them.
    std::set<int> seen;
    // Four hundred draws over five values, so a bound left out of the range shows up as a missing
    // entry in the set.
    for (int i = 0; i < 400; ++i) {
        CardLogic drawn;
        drawn.Init(Template(CardType::ShuXiu, 1, 5), false);
        seen.insert(static_cast<int>(drawn.PowerValue()));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));

    // The own card at the last cloud level: its power follows the level, by type.
    struct Case {
        CardType type;
        int highLv;
        float power;
    } cases[] = {{CardType::TiXiu, 7, 8}, {CardType::ShuXiu, 7, 4},  {CardType::TiXiu, 0, 1},
                 {CardType::QiXiu, 0, 0}, {CardType::TiXiu, 10, 11}, {CardType::ShuXiu, 10, 5}};
    // A body card gets its level plus 1, and the other types half of that rounded down: level 7
    // gives 8 or 4, level 10 gives 11 or 5, and level 0 gives 1 or 0.
    for (const auto& c : cases) {
        auto data = Template(c.type, 1, 5);
        data.CardHighLv = c.highLv;
        CardLogic own;
        // With true the range of 1 to 5 is ignored, which is why results such as 8 and 11 lie
        // outside it.
        own.Init(data, true);
        EXPECT_FLOAT_EQ(own.PowerValue(), c.power) << static_cast<int>(c.type) << " at " << c.highLv;
    }

    // A template without a skill is a fault of the data.
    auto bare = Template(CardType::TiXiu, 1, 2);
    bare.CardSkillDatas.clear();
    CardLogic broken;
    EXPECT_THROW(broken.Init(bare, false), std::exception);
}

// A skill picks its shown name at random from the row's main name and its other names, so the same
// row can appear under several names.
TEST_F(CardTest, ASkillNameIsDrawnAmongItsNames) {
    Config::CardSkillItemData row;
    row.Id = 9;
    row.Name = "A";
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        CardSkillLogic skill;
        skill.Init(row);
        names.insert(skill.SkillName());
    }
    // Without other names the main name is the sole choice.
    EXPECT_EQ(names, std::set<std::string>{"A"});
    row.ViceNames = {"B", "C"};
    for (int i = 0; i < 200; ++i) {
        CardSkillLogic skill;
        skill.Init(row);
        names.insert(skill.SkillName());
    }
    EXPECT_EQ(names, (std::set<std::string>{"A", "B", "C"}));
}

// Writes a card inside a record and reads it back. Power and skill name were drawn at random, so
// they match only if they are stored and not drawn again on load.
TEST_F(CardTest, EveryFieldIsSavedAndNothingDrawnAgain) {
    auto record = std::make_shared<GeneralInfoLogic>();
    auto card = std::make_shared<CardLogic>();
    // The wide range of 2 to 9 makes a second draw likely to differ from the first.
    card->Init(Template(CardType::QiXiu, 2, 9, 9), false);
    // Set to true because a new card is not played; a flag missing from the save would come back
    // as false.
    card->SetIsPlayed(true);
    record->Cards().push_back(card);
    std::string error;
    auto bytes = engine::save::Write(record, &error);
    ASSERT_TRUE(error.empty()) << error;
    auto back = engine::save::Read<GeneralInfoLogic>(bytes, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->Cards().size(), 1u);
    const CardLogic& read = *back->Cards()[0];
    EXPECT_EQ(read.Id(), card->Id());
    EXPECT_EQ(read.Name(), card->Name());
    EXPECT_EQ(read.RoleName(), card->RoleName());
    EXPECT_EQ(read.RoleIamgePath(), card->RoleIamgePath());
    EXPECT_EQ(read.CurCardtype(), card->CurCardtype());
    EXPECT_EQ(read.CurCardLevel(), card->CurCardLevel());
    EXPECT_EQ(read.RoleHighLv(), card->RoleHighLv());
    EXPECT_EQ(read.RoleCloudLv(), card->RoleCloudLv());
    EXPECT_EQ(read.TagId(), card->TagId());
    EXPECT_FLOAT_EQ(read.PowerValue(), card->PowerValue());
    EXPECT_TRUE(read.IsPlayed());
    ASSERT_TRUE(read.CardSkill());
    EXPECT_EQ(read.CardSkill()->SkillId(), 9);
    EXPECT_EQ(read.CardSkill()->SkillName(), card->CardSkill()->SkillName());
    EXPECT_EQ(read.CardSkill()->EffectScope(), card->CardSkill()->EffectScope());
    EXPECT_EQ(read.CardSkill()->EffectTarget(), card->CardSkill()->EffectTarget());
    EXPECT_FLOAT_EQ(read.CardSkill()->EffectValue(), card->CardSkill()->EffectValue());
    // The condition flag is compared too, as it decides whether a loaded skill may take effect.
    EXPECT_EQ(read.CardSkill()->HasSpTakeEffectCondition(), card->CardSkill()->HasSpTakeEffectCondition());
}

// A friend's card of the first saves had only the item fields and the portrait.
TEST_F(CardTest, AnOldCardIsCompletedOnceAndSaved) {
    auto record = std::make_shared<GeneralInfoLogic>();
    // The card is left without Init, so it has no skill, type or power of its own, just as in such
    // a save.
    auto old = std::make_shared<CardLogic>();
    old->SetId(0);
    old->SetName("Mo Qing");
    old->SetRoleIamgePath("JueSe1_3");
    record->Cards().push_back(old);
    auto bytes = engine::save::Write(record);
    // The counter is global to the profile, so the test compares with its value before the read.
    const int savesBefore = ProfileMgr::RecordSaveRequests();

    auto back = engine::save::Read<GeneralInfoLogic>(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Cards().size(), 1u);
    const auto& card = back->Cards()[0];
    ASSERT_TRUE(card->CardSkill());
    EXPECT_EQ(card->Name(), "Mo Qing");
    // The role name did not exist in the old card and is filled from the item name.
    EXPECT_EQ(card->RoleName(), "Mo Qing");
    EXPECT_EQ(card->RoleIamgePath(), "JueSe1_3");
    EXPECT_EQ(card->Id(), 0);
    // Type and level were drawn during completion, so the range has to be looked up from the card
    // itself.
    Config::CardLevelItemData* range =
        ConfigDataMgr::GetCardLevelDataByLevel(card->CurCardtype(), card->CurCardLevel());
    ASSERT_TRUE(range);
    EXPECT_GE(card->PowerValue(), range->PowerValue.MinValue);
    EXPECT_LE(card->PowerValue(), range->PowerValue.MaxValue);
    EXPECT_EQ(ProfileMgr::RecordSaveRequests(), savesBefore + 1) << "the completed card is saved";

    // Completed once: a second read of the completed record draws nothing again.
    const std::string skillName = card->CardSkill()->SkillName();
    const float power = card->PowerValue();
    // Writes the completed record, not the old bytes, and reads that. The same name and power,
    // with no further save request, show that the card counts as complete.
    auto again = engine::save::Read<GeneralInfoLogic>(engine::save::Write(back));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Cards()[0]->CardSkill()->SkillName(), skillName);
    EXPECT_FLOAT_EQ(again->Cards()[0]->PowerValue(), power);
    EXPECT_EQ(ProfileMgr::RecordSaveRequests(), savesBefore + 1);
}

// The card made from the player's own life takes its name and portrait from the player, while its
// high level is drawn anew on each call.
TEST_F(CardTest, TheEndedLifesOwnCard) {
    auto player = MakePlayer(30, 4);
    player->SetCharacterSex(Config::SexType::Male);
    player->SetHeadSymbol(5);
    auto profession = std::make_shared<ProfessionLogic>();
    profession->SetId(1);
    player->SetProfession(profession);
    std::set<int> levels;
    for (int i = 0; i < 200; ++i) {
        auto cards = player->GetLastCloudSelfCards();
        ASSERT_EQ(cards.size(), 1u);
        const CardLogic& card = *cards[0];
        EXPECT_EQ(card.RoleName(), player->Name());
        // The portrait name ends in the head symbol set above.
        EXPECT_EQ(card.RoleIamgePath(), "JueSe1_5");
        EXPECT_EQ(card.CurCardtype(), CardType::TiXiu);
        EXPECT_EQ(card.RoleCloudLv(), 3);
        // An own body card follows the level rule: level 6 gives power 7 and level 11 gives 12.
        EXPECT_FLOAT_EQ(card.PowerValue(), static_cast<float>(card.RoleHighLv() + 1));
        levels.insert(card.RoleHighLv());
    }
    // Six levels can be drawn, both ends included; the 200 calls are there to see them all.
    EXPECT_EQ(levels, (std::set<int>{6, 7, 8, 9, 10, 11}));
    player->SetCloudLv(0);
    // A player at cloud level 0 gives a card at 0, not below it.
    EXPECT_EQ(player->GetLastCloudSelfCards()[0]->RoleCloudLv(), 0);
}

// A slot of the grid that keeps what a skill did to it.
struct FakeSlot : ICardSlotView {
    // Null for an empty slot. The slot shares the card, so a test can still reach it through the
    // slot.
    std::shared_ptr<CardLogic> card;
    // The value that skills change; the power of the card itself stays as it was made.
    float shown = 0;
    // One entry for each effect shown, as scope number and whether it was a raise, in the order of
    // the calls.
    std::vector<std::pair<int, bool>> effects;

    CardLogic* SlotCard() const override { return card.get(); }
    float ViewPowerValue() const override { return shown; }
    // Rounds up and then cuts at 0, so 2.2 shows as 3 and -4 as 0. The tests depend on this for
    // the lower limit.
    void SetViewPowerValue(float value) override { shown = std::max(0.0f, std::ceil(value)); }
    void ShowBuffEffect(int scope, bool reinforce) override { effects.emplace_back(scope, reinforce); }
};

// Holds both sides as plain lists of six slots and turns them into grids when a skill is used.
class CardSkillTest : public CardTest {
protected:
    std::vector<FakeSlot> self = std::vector<FakeSlot>(6);
    std::vector<FakeSlot> enemy = std::vector<FakeSlot>(6);

    // Slot i goes to row i / 3 and column i % 3, so slot 4 is the middle of the second row. The
    // grid holds pointers into the list, which must not be resized while the grid is in use.
    static CardGrid GridOf(std::vector<FakeSlot>& slots) {
        CardGrid grid(2);
        for (int i = 0; i < 6; ++i)
            grid[static_cast<std::size_t>(i / 3)].push_back(&slots[static_cast<std::size_t>(i)]);
        return grid;
    }
    void Put(std::vector<FakeSlot>& side, int index, CardType type, float power, int skillId = 1) {
        auto card = std::make_shared<CardLogic>();
        card->Init(Template(type, static_cast<int>(power), static_cast<int>(power), skillId), false);
        side[static_cast<std::size_t>(index)].card = card;
        // The shown value has to be set here, since it is what the skills read and change; without
        // this line the card would count as 0.
        side[static_cast<std::size_t>(index)].shown = power;
    }
    // Makes a skill that belongs to no card. That suits aimed, column and whole-side skills, but a
    // skill for the card itself needs its holder on the grid.
    static std::shared_ptr<CardSkillLogic> Skill(CardEffectScope scope, CardEffectTarget target, float value,
                                                 float addition = 0) {
        Config::CardSkillItemData row;
        row.Id = 1;
        row.Name = "test";
        row.EffectScope = scope;
        row.EffectTarget = target;
        row.EffectValue = value;
        row.AdditionValue = addition;
        auto skill = std::make_shared<CardSkillLogic>();
        skill->Init(row);
        return skill;
    }
};

// With no slot chosen, an aimed skill looks for the body card with the highest shown value. The
// spell of 9 is passed over for its type.
TEST_F(CardSkillTest, AnAimedSkillTakesTheStrongestBodyCardOrTheFirstSlot) {
    Put(enemy, 1, CardType::TiXiu, 4);
    Put(enemy, 4, CardType::TiXiu, 6);
    Put(enemy, 5, CardType::TiXiu, 6);
    Put(enemy, 2, CardType::ShuXiu, 9);
    auto skill = Skill(CardEffectScope::AimCard, CardEffectTarget::Enemy, -3, -0.5f);
    skill->TakeEffect(GridOf(self), GridOf(enemy), true, 4);
    EXPECT_FLOAT_EQ(enemy[4].shown, 1) << "6 - 3 - 0.5 * 4, the first of the two strongest";
    EXPECT_FLOAT_EQ(enemy[5].shown, 6);
    // Scope 0 is the single card, and false marks a lowering. One entry shows that the effect ran
    // once.
    EXPECT_EQ(enemy[4].effects, (std::vector<std::pair<int, bool>>{{0, false}}));

    // No body card above 0: the first slot, whatever it holds.
    std::vector<FakeSlot> empty(6);
    // The one body card shows 0, which does not count as strongest, so the choice falls back to
    // slot 0.
    Put(empty, 3, CardType::TiXiu, 0);
    skill->TakeEffect(GridOf(self), GridOf(empty), true, 4);
    EXPECT_FLOAT_EQ(empty[0].shown, 0) << "a shown value never goes below 0";
    // The effect is shown on slot 0 even though no card stands there.
    EXPECT_EQ(empty[0].effects.size(), 1u);
}

// Without a chosen slot, raising and lowering column skills pick their column by different rules.
TEST_F(CardSkillTest, ColumnAndWholeSideSkills) {
    // A lowering column skill with no chosen slot always acts on column 0.
    Put(enemy, 2, CardType::TiXiu, 5);
    Put(enemy, 5, CardType::TiXiu, 5);
    Put(enemy, 0, CardType::TiXiu, 5);
    Skill(CardEffectScope::Col, CardEffectTarget::Enemy, -2)
        ->TakeEffect(GridOf(self), GridOf(enemy), true, 3);
    EXPECT_FLOAT_EQ(enemy[0].shown, 3);
    // Column 2 holds two body cards against one in column 0 and is still left untouched.
    EXPECT_FLOAT_EQ(enemy[2].shown, 5);
    // A raising one takes the column with the most body cards; the lower column on a tie.
    Put(self, 1, CardType::TiXiu, 2);
    Put(self, 4, CardType::TiXiu, 2);
    Put(self, 3, CardType::ShuXiu, 2);
    // Column 1 holds two body cards, while the card in column 0 is a spell and does not count.
    // Both bodies go from 2 to 3.
    Skill(CardEffectScope::Col, CardEffectTarget::Self, 1)->TakeEffect(GridOf(self), GridOf(enemy), true, 3);
    EXPECT_FLOAT_EQ(self[1].shown, 3);
    EXPECT_FLOAT_EQ(self[4].shown, 3);
    EXPECT_FLOAT_EQ(self[3].shown, 2) << "only body cards take part";
    // Scope 2 stands for the column in the effect record.
    EXPECT_EQ(self[1].effects, (std::vector<std::pair<int, bool>>{{2, true}}));

    // Lowering a whole side tells each weakened card once, as the opponent's when the player acts.
    std::vector<bool> weakened;
    // The callback runs once for each weakened card, here those in slots 0, 2 and 5. False says
    // that the card is not the player's.
    Skill(CardEffectScope::All, CardEffectTarget::Enemy, -1)
        ->TakeEffect(GridOf(self), GridOf(enemy), true, 0,
                     [&](bool players) { weakened.push_back(players); });
    EXPECT_EQ(weakened, (std::vector<bool>{false, false, false}));
    // A change that leaves the value equal is no rise for the whole side.
    weakened.clear();
    // The grids keep their order, but false makes the opponent the one acting, so its enemy is the
    // player's side. The two calls are for the body cards in slots 1 and 4.
    Skill(CardEffectScope::All, CardEffectTarget::Enemy, 0)
        ->TakeEffect(GridOf(self), GridOf(enemy), false, 0,
                     [&](bool players) { weakened.push_back(players); });
    EXPECT_EQ(weakened, (std::vector<bool>{true, true}));
}

// A slot chosen by the player overrides the search by type and strength, and a skill for the card
// itself finds its holder by identity.
TEST_F(CardSkillTest, ChosenSlotsAndTheCardItself) {
    Put(self, 3, CardType::ShuXiu, 2);
    auto skill = Skill(CardEffectScope::AimCard, CardEffectTarget::Self, 2);
    // The last argument is the chosen slot. The spell in slot 3 goes from 2 to 4, where the
    // automatic search would have passed it over.
    skill->TakeEffectWithChoosedCard(GridOf(self), GridOf(enemy), true, 0, 3);
    EXPECT_FLOAT_EQ(self[3].shown, 4) << "a chosen slot changes whatever its type";
    EXPECT_EQ(self[3].effects, (std::vector<std::pair<int, bool>>{{0, true}}));

    // Self finds the slot of the card that holds this very skill, not another card's copy of its row.
    Put(self, 2, CardType::QiXiu, 1, 11);
    // Two cards made from the same skill row, so a comparison by skill id would not tell them
    // apart.
    Put(self, 5, CardType::QiXiu, 1, 11);
    const auto& own = self[2].card->CardSkill();
    own->TakeEffect(GridOf(self), GridOf(enemy), true, 1);
    EXPECT_FLOAT_EQ(self[2].shown, 3);
    EXPECT_FLOAT_EQ(self[5].shown, 1);
    EXPECT_EQ(self[2].effects, (std::vector<std::pair<int, bool>>{{0, true}}));
    // Slots run from 0 to 5, so 6 is an error and not a tap without effect.
    EXPECT_THROW(skill->TakeEffectWithChoosedCard(GridOf(self), GridOf(enemy), true, 0, 6), std::exception);
    // A grid with one row instead of two is refused as well.
    CardGrid shortGrid(1);
    EXPECT_THROW(skill->TakeEffect(shortGrid, shortGrid, true, 0), std::exception);
}

// The condition counts cards on one side or on both and compares the count with a limit. The skill
// rows come from the config, so their ids fix which rule applies.
TEST_F(CardSkillTest, SpecialConditionsCountCardsOnTheField) {
    std::vector<ICardSlotView*> own, other;
    // Puts cards in the first slots of a side and empties the rest, so one case leaves nothing for
    // the next. Blank cards are enough, since the conditions go by presence and not by power.
    auto fill = [](std::vector<ICardSlotView*>& list, std::vector<FakeSlot>& side, int cards) {
        list.clear();
        for (int i = 0; i < 6; ++i) {
            if (i < cards && !side[static_cast<std::size_t>(i)].card) {
                side[static_cast<std::size_t>(i)].card = std::make_shared<CardLogic>();
            }
            if (i >= cards) side[static_cast<std::size_t>(i)].card = nullptr;
            list.push_back(&side[static_cast<std::size_t>(i)]);
        }
    };
    struct Case {
        int skillId;
        int own, other;
        bool isPlayer;
        bool holds;
    } cases[] = {
        {9, 2, 0, true, true},  {9, 3, 0, true, false},   // own fewer than 3
        {5, 0, 3, true, true},  {5, 0, 2, true, false},   // the other side at least 3
        {5, 3, 0, false, true},                           // sides swap for the opponent
        {13, 3, 2, true, true}, {13, 2, 2, true, false},  // 5 on the whole field
        {1, 0, 0, true, true},                            // no condition
    };
    // For skill 13 the counts of both sides add up: 3 + 2 reaches 5, while 2 + 2 does not. For
    // skill 5 the opponent's turn swaps the sides, so the player's three cards satisfy it.
    for (const auto& c : cases) {
        fill(own, self, c.own);
        fill(other, enemy, c.other);
        CardSkillLogic skill;
        skill.Init(*ConfigDataMgr::GetCardSkillItemDataById(c.skillId));
        EXPECT_EQ(skill.JudgeSatisfySpCondition(own, other, c.isPlayer), c.holds)
            << "skill " << c.skillId << " with " << c.own << " and " << c.other;
    }
}

// Opens two kinds of pack and checks the guarantee alone, apart from luck, by setting the levels
// by hand first.
TEST_F(CardTest, PackGuarantees) {
    for (int i = 0; i < 200; ++i) {
        auto hong = DrawCardPanel::DrawCardHelp(CardPackType::HongChenGunGun, 3);
        ASSERT_EQ(hong.size(), 3u);
        // Brings all cards down to Fan; a better card from the draw would already meet the
        // guarantee and leave nothing to test.
        for (auto& card : hong) card->SetCurCardLevel(CardLevel::Fan);
        DrawCardPanel::ApplyGuarantee(CardPackType::HongChenGunGun, hong);
        int better = 0;
        for (auto& card : hong)
            if (card->CurCardLevel() != CardLevel::Fan) {
                ++better;
                // A raised card must also have a power that fits its new level, so it is compared
                // with the range for its type and level.
                auto* range =
                    ConfigDataMgr::GetCardLevelDataByLevel(card->CurCardtype(), card->CurCardLevel());
                EXPECT_GE(card->PowerValue(), range->PowerValue.MinValue);
                EXPECT_LE(card->PowerValue(), range->PowerValue.MaxValue);
            }
        // Exactly one card is raised, not the whole pack.
        EXPECT_EQ(better, 1);

        auto chao = DrawCardPanel::DrawCardHelp(CardPackType::ChaoQunJueLun, 3);
        // Again no card meets the guarantee beforehand, this time the one that asks for a Xian
        // card.
        for (auto& card : chao) card->SetCurCardLevel(CardLevel::You);
        DrawCardPanel::ApplyGuarantee(CardPackType::ChaoQunJueLun, chao);
        int xian = 0;
        for (auto& card : chao) xian += card->CurCardLevel() == CardLevel::Xian;
        EXPECT_EQ(xian, 1);
    }
    EXPECT_TRUE(DrawCardPanel::DrawCardHelp(CardPackType::DaQianShiJie, 0).empty());
}

// A line break goes between the characters and none after the last.
TEST(FullCardSlot, VerticalNames) {
    EXPECT_EQ(FullCardSlotUI::GetVerticalName("ABC"), "A\nB\nC");
    // Each of these characters takes three bytes in UTF-8, so the split has to go by whole
    // characters; a split by bytes would break them.
    EXPECT_EQ(FullCardSlotUI::GetVerticalName("林清玄"), "林\n清\n玄");
    EXPECT_EQ(FullCardSlotUI::GetVerticalName(""), "");
}

}  // namespace
}  // namespace Halvoran
