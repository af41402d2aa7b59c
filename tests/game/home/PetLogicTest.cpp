// A pet: creation from its row, rounding of new entries, experience and levels, entry growth, the
// applied value of entries, mood rows and their home effects, walks, release, texts and the saved pet.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/tables/PetEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/EntryLogic.h"
#include "game/home/HomeBuffLogic.h"
#include "game/home/MoodLogic.h"
#include "game/home/PetLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/PetTestFixture.h"

using namespace Halvoran;
using Config::AttributeType;
using Config::HomeBuffType;

namespace {

Config::RangeEntryData Range(AttributeType type, float min, float max, bool isPercent = false) {
    Config::RangeEntryData row;
    row.AttrType = type;
    row.MinValue = min;
    row.MaxValue = max;
    row.IsPercent = isPercent;
    return row;
}

// value is the entry's base and extra the growth added by levels; the two are kept apart because
// levels change only extra.
std::shared_ptr<EntryLogic> Entry(AttributeType type, double value, double extra = 0,
                                  bool isPercent = false) {
    auto entry = std::make_shared<EntryLogic>();
    entry->SetAttrType(type);
    entry->SetValue(value);
    entry->SetExtraValue(extra);
    entry->SetIsPercent(isPercent);
    return entry;
}

}  // namespace

TEST_F(PetTest, ANewPetTakesItsRowAndStartsHappyAtHome) {
    auto pet = NewPet(1);
    EXPECT_EQ(pet->Id(), kPetId);
    EXPECT_EQ(pet->Name(), "试验狐");
    EXPECT_EQ(pet->Description(), "试验用的灵狐");
    EXPECT_EQ(pet->Type(), Config::PetType::Assistant);
    EXPECT_EQ(pet->AtkType(), Config::PetAtkType::Magical);
    EXPECT_EQ(pet->PetLv(), 1);
    EXPECT_EQ(pet->GetPetState(), PetState::Relax);
    EXPECT_EQ(pet->Lv(), 0);
    EXPECT_DOUBLE_EQ(pet->Exp(), 0);
    EXPECT_DOUBLE_EQ(pet->ExpLimit(), 100);
    EXPECT_EQ(pet->PersonalityId(), kPersonalityId);
    EXPECT_EQ(pet->PersonalityName(), "温吞");
    EXPECT_FLOAT_EQ(pet->MoodValue(), 100);
    ASSERT_TRUE(pet->CurMoodLogic());
    EXPECT_EQ(pet->CurMoodLogic()->Id(), kHighestMood);
    EXPECT_EQ(pet->CurMoodLogic()->Name(), "欢喜");
    EXPECT_EQ(pet->CurMoodLogic()->BuffLogics().size(), 1u);
    EXPECT_FLOAT_EQ(pet->WalkCd(), 100);
    EXPECT_FALSE(pet->IsWalk());
    EXPECT_FALSE(pet->IsCarried());
    EXPECT_FALSE(pet->HasHeartSymbol());
    // A new pet changes nothing on the player or the home until it is carried.
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 0);
    EXPECT_TRUE(player->HomeAttrs().empty());
}

TEST_F(PetTest, TheGradeSetsHowManyDistinctRandomEntriesAPetGets) {
    // Five rows of five different attributes, more than the highest count of three, so a draw
    // without repeats is always possible.
    const std::vector<Config::RangeEntryData> five = {
        Range(AttributeType::Atk, 2, 4), Range(AttributeType::Def, 2, 4), Range(AttributeType::HpLimit, 2, 4),
        Range(AttributeType::ExpIncSpeed, 1, 3, true), Range(AttributeType::MoneyIncSpeed, 1, 3, true)};
    struct Case {
        int grade;
        bool withRows;
        size_t expected;
    } cases[] = {{0, true, 1}, {1, true, 1}, {2, true, 2}, {3, true, 2},
                 {4, true, 3}, {5, true, 1}, {4, false, 0}};
    for (const auto& c : cases) {
        petRow->RandEntries = c.withRows ? five : std::vector<Config::RangeEntryData>{};
        auto pet = NewPet(c.grade);
        // The count depends on the grade alone. It stays 3 for grade 4 without rows, although no
        // entry can then be made.
        EXPECT_EQ(pet->GetEntryCount(), c.grade == 4 ? 3 : (c.grade == 2 || c.grade == 3 ? 2 : 1));
        ASSERT_EQ(pet->ExtraEntries().size(), c.expected) << "grade " << c.grade;
        std::set<AttributeType> kinds;
        for (const auto& e : pet->ExtraEntries()) kinds.insert(e->AttrType());
        // The set drops repeats, so equal sizes mean that no attribute was drawn twice.
        EXPECT_EQ(kinds.size(), c.expected) << "grade " << c.grade;
        // The fixed entry comes from the row and does not vary with the grade.
        EXPECT_EQ(pet->PetEntries().size(), 1u);
    }
}

TEST_F(PetTest, NewEntriesRoundHalvesToEvenAndNeverToNothing) {
    struct Case {
        float rolled;
        double stored;
    } cases[] = {{0.3f, 1}, {2.5f, 2}, {3.5f, 4}, {-0.4f, 1}, {-1.5f, -2}, {7.6f, 8}, {-2.5f, -2}, {0, 1}};
    for (const auto& c : cases) {
        // With equal minimum and maximum the random roll can only give this one value.
        auto pet = NewPet(0, c.rolled, c.rolled);
        ASSERT_EQ(pet->PetEntries().size(), 1u);
        EXPECT_DOUBLE_EQ(pet->PetEntries()[0]->Value(), c.stored) << c.rolled;
        EXPECT_DOUBLE_EQ(pet->PetEntries()[0]->ExtraValue(), 0);
    }
}

TEST_F(PetTest, ExperienceRaisesLevelsAndDoublesTheLimit) {
    struct Case {
        double given;
        int lv;
        double exp;
        double limit;
        int toasts;
    } cases[] = {{99, 0, 99, 100, 0},
                 {100, 1, 0, 200, 1},
                 {350, 2, 50, 400, 2},
                 {700, 3, 0, 800, 3},
                 {-5, 0, 0, 100, 0}};
    for (const auto& c : cases) {
        auto pet = NewPet();
        // Cleared after the pet is made, so only what AddExp causes is counted.
        toasts.clear();
        petMessages.clear();
        pet->AddExp(c.given);
        EXPECT_EQ(pet->Lv(), c.lv) << c.given;
        EXPECT_DOUBLE_EQ(pet->Exp(), c.exp) << c.given;
        EXPECT_DOUBLE_EQ(pet->ExpLimit(), c.limit) << c.given;
        EXPECT_EQ(static_cast<int>(toasts.size()), c.toasts) << c.given;
        // Each level gained sends one toast and one refresh, so a gift worth three levels sends
        // three of each.
        EXPECT_EQ(Sent("PetInfoPanelRefreshPetInfo"), c.toasts) << c.given;
    }
    auto pet = NewPet();
    // Setting experience directly levels up by the same rule: 250 - 100 = 150, which is below the
    // next limit of 200, so it stops at level 1.
    pet->SetExp(250);
    EXPECT_EQ(pet->Lv(), 1);
    EXPECT_DOUBLE_EQ(pet->Exp(), 150);
    // A limit of 0 or less still asks for 1.
    pet->SetExpLimit(0);
    EXPECT_DOUBLE_EQ(pet->ExpLimit(), 1);
}

TEST_F(PetTest, ALevelGrowsEachEntryByItsGradesRow) {
    struct Case {
        const char* what;
        int grade;
        AttributeType type;
        bool isPercent;
        double value;
        double extraBefore;
        double extraAfter;
    } cases[] = {
        {"flat roll added", 0, AttributeType::Atk, false, 5, 0, kAtkWhiteRoll},
        {"a positive roll moves a negative total further", 0, AttributeType::Atk, false, 5, -4,
         -4 - kAtkWhiteRoll},
        {"a negative roll is added", 1, AttributeType::Atk, false, 10, 3, 3 + kAtkBlueRoll},
        {"a total below 1 is lifted to exactly 1", 1, AttributeType::Atk, false, 2, 0, -1},
        {"a percent row on no growth changes nothing", 0, AttributeType::Def, true, 4, 0, 0},
        {"a percent row multiplies the growth, rounded up", 0, AttributeType::Def, true, 4, 3, 5},
        {"no row of the grade", 2, AttributeType::Atk, false, 5, 2, 2},
        {"no row of the attribute", 0, AttributeType::HpLimit, false, 5, 2, 2},
    };
    for (const auto& c : cases) {
        auto pet = NewPet(c.grade);
        // The same entry goes into both lists as separate objects, so each case checks that fixed
        // and random entries grow by the same rule.
        pet->PetEntries() = {Entry(c.type, c.value, c.extraBefore, c.isPercent)};
        pet->ExtraEntries() = {Entry(c.type, c.value, c.extraBefore, c.isPercent)};
        // Raises one level directly, without any experience being given.
        pet->Advance();
        EXPECT_EQ(pet->Lv(), 1) << c.what;
        EXPECT_DOUBLE_EQ(pet->PetEntries()[0]->ExtraValue(), c.extraAfter) << c.what;
        EXPECT_DOUBLE_EQ(pet->ExtraEntries()[0]->ExtraValue(), c.extraAfter) << c.what;
    }
}

TEST_F(PetTest, AppliedValueIsRaisedByTheBonusRoundedUpAndNeverZero) {
    struct Case {
        double value;
        double extra;
        float bonus;
        double expected;
    } cases[] = {{5, 0, 0, 5},    {2.2, 0, 0, 3},  {4, 0, 50, 6}, {4, 1, 10, 6},
                 {-3, 0, 50, -3}, {-0.5, 0, 0, 1}, {0, 0, 0, 1},  {3, -3, 0, 1}};
    for (const auto& c : cases) {
        // GetRealValue takes only the entry, so the bonus has to be set on the player before the
        // call.
        player->SetPetEffectAddValuePercent(c.bonus);
        EXPECT_DOUBLE_EQ(PetLogic::GetRealValue(*Entry(AttributeType::Atk, c.value, c.extra)), c.expected)
            << c.value << "+" << c.extra << " bonus " << c.bonus;
    }
}

TEST_F(PetTest, CarryingAppliesEntriesAndTheMoodsHomeEffectsAndPuttingDownTakesThemBack) {
    struct Case {
        bool tame;
        // Being able to tame multiplies what a carried pet adds by 1.5, with no rounding after it:
        // 5 gives 7.5.
        double expected;
    } cases[] = {{false, 5}, {true, 7.5}};
    for (const auto& c : cases) {
        player->SetCanTamePetDirect(c.tame);
        auto pet = NewPet();
        pet->ExtraEntries() = {Entry(AttributeType::Def, 4, 0, true)};
        pet->ChangeCarriedState();
        EXPECT_TRUE(pet->IsCarried());
        EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), c.expected) << c.tame;
        // Flat entries are added in cell 0 of an attribute and percent entries in cell 1, so the
        // percent entry for Def shows up in cell 1.
        EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Def, 1), c.tame ? 6 : 4) << c.tame;
        // The mood's home effect is the same in both cases; taming raises the entries only.
        EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::CostReikiSpeed, 0), kHighestCost);
        // The same call switches both ways, so this second one puts the pet down and must bring
        // every cell back to 0.
        pet->ChangeCarriedState();
        EXPECT_FALSE(pet->IsCarried());
        EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 0) << c.tame;
        EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Def, 1), 0) << c.tame;
        EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::CostReikiSpeed, 0), 0);
    }
}

TEST_F(PetTest, ACarriedPetsLevelReappliesItsGrownEntries) {
    auto pet = NewPet();
    pet->ChangeCarriedState();
    ASSERT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 5);
    // Exactly one level's worth of experience. The old value has to come out of the cell before
    // the grown one goes in, or the cell would hold 5 twice.
    pet->AddExp(100);
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 5 + kAtkWhiteRoll);
    // Putting the pet down takes off the grown value, not the 5 that was added when it was picked
    // up.
    pet->ChangeCarriedState();
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 0);
}

TEST_F(PetTest, MoodLevelsSwapTheMoodRowAndItsHomeEffectsOnlyWhileCarried) {
    struct Case {
        float from;
        float to;
        float stored;
        int moodId;
        bool swapped;
        float cost;
        size_t chanceEffects;
        float moodSpeed;
    } cases[] = {
        {30, 26, 26, kLowMood, false, 0, 1, 0},
        {26, 24, 24, kLowestMood, true, 0, 1, kLowestMoodSpeed},
        {24, 25, 25, kLowMood, true, 0, 1, 0},
        {80, 74, 74, kHighMood, true, kHighCost, 0, 0},
        {74, 75, 75, kHighestMood, true, kHighestCost, 0, 0},
        {90, 150, 100, kHighestMood, false, kHighestCost, 0, 0},
        {10, -5, 0, kLowestMood, false, 0, 1, kLowestMoodSpeed},
    };
    for (const auto& c : cases) {
        // The pet of the previous case is still carried and its effects would add up with this
        // one's, so both tables are emptied first.
        player->HomeAttrs().clear();
        player->HomeBuffs().clear();
        auto pet = NewPet();
        pet->SetMoodValue(c.from);
        // Setting the mood at home leaves the old row in place. Picking the pet up chooses the row
        // for the current value, so the row saved below already matches the starting mood.
        pet->ChangeCarriedState();
        const auto before = pet->CurMoodLogic();
        pet->SetMoodValue(c.to);
        EXPECT_FLOAT_EQ(pet->MoodValue(), c.stored) << c.from << "->" << c.to;
        EXPECT_EQ(pet->CurMoodLogic()->Id(), c.moodId) << c.from << "->" << c.to;
        EXPECT_EQ(pet->CurMoodLogic() != before, c.swapped) << c.from << "->" << c.to;
        EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::CostReikiSpeed, 0), c.cost) << c.from << "->" << c.to;
        EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::ChangeMoodSpeed, 0), c.moodSpeed) << c.from << "->" << c.to;
        EXPECT_EQ(player->HomeBuffs().size(), c.chanceEffects) << c.from << "->" << c.to;
        for (const auto& effect : player->HomeBuffs()) {
            // Compared by pointer: an effect left over from the row that was swapped out would not
            // be found among the current mood's own.
            const auto& own = pet->CurMoodLogic()->BuffLogics();
            EXPECT_NE(std::find(own.begin(), own.end(), effect), own.end()) << c.from << "->" << c.to;
        }
    }
    // At home the row follows only when asked.
    player->HomeAttrs().clear();
    auto pet = NewPet();
    const auto before = pet->CurMoodLogic();
    // 10 belongs to the lowest row, yet the pet at home must keep the very same mood object and
    // add nothing to the home.
    pet->SetMoodValue(10);
    EXPECT_EQ(pet->CurMoodLogic(), before);
    EXPECT_TRUE(player->HomeAttrs().empty());
    // 24.9 lies just under the bound of 25, so the row changes, while 50 and 74.9 lie in the same
    // row.
    EXPECT_TRUE(PetLogic::JudgeMoodHasChanged(25, 24.9f));
    EXPECT_FALSE(PetLogic::JudgeMoodHasChanged(50, 74.9f));
}

TEST_F(PetTest, AWalkLastsOneHundredYearlyUpdatesAndBringsThePetBackHappy) {
    auto pet = OwnedPet("阿白");
    pet->SetMoodValue(40);
    pet->Walk();
    EXPECT_TRUE(pet->IsWalk());
    EXPECT_EQ(Sent("PetInfoPanelRefreshPetInfo"), 1);
    EXPECT_EQ(Sent("HomeWndRefreshPetIcon"), 1);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS("[PetLogic.a1c470a46096dc0d989760d1de5f2a98]"));
    // A pet already out is not sent again: the call only gives a different toast, and the icon
    // message stays at one.
    pet->Walk();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].info, GameText::GS("[PetLogic.615aab0f9ce70928a08df1279ff8db2f]"));
    EXPECT_EQ(Sent("HomeWndRefreshPetIcon"), 1);

    struct Step {
        int updates;
        bool walking;
        float walkCd;
        float mood;
    } steps[] = {{1, true, 99, 40}, {98, true, 1, 40}, {1, false, 100, 100}, {5, false, 100, 100}};
    for (const auto& s : steps) {
        // Whatever the years of an update, one update is one step.
        for (int i = 0; i < s.updates; ++i) player->RefreshPetWalkCd(3.5f);
        EXPECT_EQ(pet->IsWalk(), s.walking) << s.updates;
        EXPECT_FLOAT_EQ(pet->WalkCd(), s.walkCd) << s.updates;
        EXPECT_FLOAT_EQ(pet->MoodValue(), s.mood) << s.updates;
    }
    // Besides the two toasts from the Walk calls, only the return adds one; the yearly updates on
    // the way are silent.
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[2].info, GameText::GS("[PetLogic.11aa4c2ed74ae8c3054eb1a7ae1d56ea]"));
}

TEST_F(PetTest, ReleasingTakesBackExactlyWhatTheCarriedPetAdds) {
    // A second pet that must still be there afterwards, to show that only the released one leaves
    // the list.
    auto keep = OwnedPet("阿黄");
    auto pet = OwnedPet("阿白");
    pet->ExtraEntries() = {Entry(AttributeType::Def, 2.4, 0)};
    pet->ChangeCarriedState();
    ASSERT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 5);
    // The applied value is rounded up, so 2.4 goes into the cell as 3.
    ASSERT_DOUBLE_EQ(EntryCell(AttributeType::Def, 0), 3);
    // The bonus raised since carrying counts at the release, as it does for putting down.
    player->SetPetEffectAddValuePercent(100);
    pet->Free();
    // What is taken off is worked out anew with the bonus of 100 percent. Atk had 5 added and
    // loses 10, which leaves -5. Def had 3 added and loses 2.4 * 2 = 4.8, rounded up to 5, which
    // leaves -2. The mood's home effect does not depend on this bonus and returns to 0.
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), -5);
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Def, 0), -2);
    EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::CostReikiSpeed, 0), 0);
    EXPECT_FALSE(pet->IsCarried());
    ASSERT_EQ(player->Pets().size(), 1u);
    EXPECT_EQ(player->Pets().front(), keep);
    EXPECT_EQ(Sent("HomeWndRefreshPetIcon"), 1);
}

TEST_F(PetTest, AReleaseSaysGoodbyeByMoodAndIgnoresAStrayPet) {
    struct Case {
        float mood;
        const char* key;
    } cases[] = {{51, "[PetLogic.5d5ade9e4fe3fe1af93cb5f099e2479b]"},
                 {50, "[PetLogic.2299b5802035177a62ef7263532499a7]"}};
    for (const auto& c : cases) {
        auto pet = OwnedPet("阿白");
        pet->SetMoodValue(c.mood);
        toasts.clear();
        pet->Free();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, GameText::GS(c.key)) << c.mood;
    }
    // This pet was never given to the player, so it is not in the player's list.
    auto stray = NewPet();
    // Carried on purpose: if Free went ahead for such a pet, the attribute cell and the carried
    // flag would show it.
    stray->ChangeCarriedState();
    const double atk = EntryCell(AttributeType::Atk, 0);
    toasts.clear();
    petMessages.clear();
    stray->Free();
    EXPECT_TRUE(stray->IsCarried());
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), atk);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(petMessages.empty());
}

TEST_F(PetTest, EffectTextListsFixedThenRandomEntriesByAppliedValue) {
    // With 50 percent 4 becomes 6 and 2 becomes 3, while the negative entry stays at -3.
    player->SetPetEffectAddValuePercent(50);
    auto pet = NewPet();
    pet->PetEntries() = {Entry(AttributeType::Atk, 4)};
    pet->ExtraEntries() = {Entry(AttributeType::Def, 2, 0, true), Entry(AttributeType::HpLimit, -3)};
    // Positive entries get a plus sign, while a negative one brings its own sign in the number.
    // The percent sign follows only percent entries, and no line break comes after the last entry.
    const std::string expected =
        ItemEnum::GetAttrName(AttributeType::Atk) + "+" + GameMgr::GetValueChineseString(6, true, 2) + "\n" +
        ItemEnum::GetAttrName(AttributeType::Def) + "+" + GameMgr::GetValueChineseString(3, true, 2) + "%\n" +
        ItemEnum::GetAttrName(AttributeType::HpLimit) + GameMgr::GetValueChineseString(-3, true, 2);
    EXPECT_EQ(pet->GetEffectDesc(), expected);
}

TEST_F(PetTest, ABrokenMoodTableLeavesAPetWithoutEffectsAndLogsWhy) {
    engine::LogCapture log;
    auto pet = NewPet();
    // No mood rows exist for this personality. Changing the id does not pick a new row by itself,
    // so SetMood is called to make the lookup happen and fail.
    pet->SetPersonalityId(999);
    pet->SetMood(100);
    // A failed lookup still leaves a mood object, only one without effects, so code that reads the
    // mood needs no null check here.
    ASSERT_TRUE(pet->CurMoodLogic());
    EXPECT_TRUE(pet->CurMoodLogic()->BuffLogics().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PetLogic:")) << log.Dump();
    pet->ChangeCarriedState();
    EXPECT_TRUE(player->HomeAttrs().empty());
    // The pet's own entries do not depend on the mood and still apply when it is carried.
    EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), 5);
}

TEST_F(PetTest, ALoadedPetKeepsItsStateAndSwitchesItsMoodEffectsOnOnce) {
    struct Case {
        float mood;
        bool carried;
        float cost;
        size_t chanceEffects;
    } cases[] = {{100, true, kHighestCost, 0}, {40, true, 0, 1}, {40, false, 0, 0}, {10, true, 0, 1}};
    for (const auto& c : cases) {
        auto owner = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(owner);
        // The fixture's helpers read through this member, so it has to follow the current player
        // here and again after loading.
        player = owner;
        auto pet = OwnedPet("阿白");
        pet->ExtraEntries() = {Entry(AttributeType::Def, 3, 2, true)};
        pet->SetHasHeartSymbol(true);
        // 150 gives one level: 50 experience is left, the limit becomes 200 and the fixed entry
        // grows by its roll. The checks after loading expect these numbers.
        pet->AddExp(150);
        pet->SetMoodValue(c.mood);
        if (c.carried) pet->ChangeCarriedState();
        pet->Walk();
        // Read last, so it is the value that goes into the save: the applied entry for a carried
        // pet, or 0 for one that is not.
        const double atk = EntryCell(AttributeType::Atk, 0);

        std::string error;
        auto bytes = engine::save::Write(owner, &error);
        ASSERT_FALSE(bytes.empty()) << error;
        auto loaded = engine::save::Read<PlayerLogic>(bytes, &error);
        ASSERT_TRUE(loaded) << error;
        // The loaded player becomes the current one before anything is loaded further, so the
        // effects are added to it and not to the player that was saved.
        PlayerLogic::SetCurrent(loaded);
        player = loaded;
        loaded->LoadHomeAttr();
        loaded->LoadPets();

        ASSERT_EQ(loaded->Pets().size(), 1u);
        const auto& back = loaded->Pets().front();
        EXPECT_EQ(back->Id(), kPetId);
        EXPECT_EQ(back->Name(), "阿白");
        EXPECT_EQ(back->Description(), "试验用的灵狐");
        EXPECT_EQ(back->Lv(), 1);
        EXPECT_DOUBLE_EQ(back->Exp(), 50);
        EXPECT_DOUBLE_EQ(back->ExpLimit(), 200);
        EXPECT_FLOAT_EQ(back->MoodValue(), c.mood);
        EXPECT_EQ(back->IsCarried(), c.carried);
        EXPECT_TRUE(back->IsWalk());
        EXPECT_TRUE(back->HasHeartSymbol());
        EXPECT_EQ(back->PersonalityId(), kPersonalityId);
        EXPECT_EQ(back->PersonalityName(), "温吞");
        ASSERT_EQ(back->PetEntries().size(), 1u);
        // This is the entry's own value plus its growth, so it shows that both parts came through
        // the save.
        EXPECT_DOUBLE_EQ(back->PetEntries()[0]->GetRealValue(), 5 + kAtkWhiteRoll);
        ASSERT_EQ(back->ExtraEntries().size(), 1u);
        EXPECT_TRUE(back->ExtraEntries()[0]->IsPercent());
        // The entries stay in the saved attribute table and are not added again.
        EXPECT_DOUBLE_EQ(EntryCell(AttributeType::Atk, 0), atk) << c.mood;
        EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::CostReikiSpeed, 0), c.cost) << c.mood;
        EXPECT_EQ(loaded->HomeBuffs().size(), c.chanceEffects) << c.mood << " carried " << c.carried;
        for (const auto& effect : loaded->HomeBuffs()) {
            // The effects on the home must be the objects of the loaded pet's mood, since only
            // those can be found again and removed when the mood changes or the pet is put down.
            const auto& own = back->CurMoodLogic()->BuffLogics();
            EXPECT_NE(std::find(own.begin(), own.end(), effect), own.end());
        }
        // A second load does not stack the effects either.
        loaded->LoadHomeAttr();
        loaded->LoadPets();
        EXPECT_FLOAT_EQ(HomeCell(HomeBuffType::CostReikiSpeed, 0), c.cost) << c.mood;
        EXPECT_EQ(loaded->HomeBuffs().size(), c.chanceEffects) << c.mood;
    }
}

TEST_F(PetTest, APetLoadedWithoutAPersonalityDrawsOne) {
    auto pet = std::make_shared<PetLogic>();
    pet->SetMoodValue(60);
    // -1 stands for no personality yet, which is what a pet has when it is made without a row.
    EXPECT_EQ(pet->PersonalityId(), -1);
    pet->Load();
    // The draw gives the fixture's personality, so the result can be compared with a fixed id.
    EXPECT_EQ(pet->PersonalityId(), kPersonalityId);
    ASSERT_TRUE(pet->CurMoodLogic());
    // The mood row is looked up by personality, so Load has to draw one before it can choose the
    // row for 60, which lies between 50 and 75.
    EXPECT_EQ(pet->CurMoodLogic()->Id(), kHighMood);
}
