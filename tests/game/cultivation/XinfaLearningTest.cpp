// Learning arts on the shipped tables: the checks and prices of a study, its cool-down and compensation,
// learning a book, forgetting, the study form's pictures, and the pet operations beside them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/TipPara.h"
#include "game/core/GameQueryContext.h"
#include "game/cultivation/EntryLogic.h"
#include "game/cultivation/GotXinfaPanel.h"
#include "game/cultivation/LearnXinfaPanel.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/cultivation/XinfaViews.h"
#include "game/home/HomeLogic.h"
#include "game/home/PetLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/cultivation/CultivationTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace {

using namespace Halvoran;
using Config::ItemQuality;
using Config::StandPoint;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

// These are text keys, not texts: SetUp maps them to short words, the case table below names a
// refusal by its key, and the toast is then compared by its mapped word.
constexpr const char* kCooling = "[PlayerLogic.Learn.36803ffab5bfc35d76ff7aae67154a30]";
constexpr const char* kNoRoom = "[PlayerLogic.Learn.8823fba7d0a07ec8ee404bc6b75d04b1]";
constexpr const char* kNoLife = "[PlayerLogic.Learn.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kNoExp = "[PlayerLogic.Learn.eff5f2472965098ba7300e2c45ee22bf]";

// The player starts with 200 of 200 years and 100 of 1000 exp, enough for one study at the
// starting price of 10 and 10. Tests that need a poorer player or another limit set it themselves.
class XinfaLearningTest : public CultivationTest {
protected:
    void SetUp() override {
        // The base setup has to come first, because the lines after it already use the player, the
        // texts and the message record.
        CultivationTest::SetUp();
        UseTexts({{kCooling, "cooling"},
                  {kNoRoom, "no room"},
                  {kNoLife, "no life"},
                  {kNoExp, "no exp"},
                  {"[GotXinfaPanel.6b703bdbf4f1ddfe154d7826b02894fe]", "learnt "},
                  {"[GotXinfaPanel.5f5a3a16195d913c0b51e834d5c6ed1f]", "-clan"}});
        // A learnt art sends these two besides its toast. Posted counts them by key, so a test can
        // tell that the form was told exactly once.
        messages.Listen({"GotXinfaPanelSpawnLearntXinfa", "PracticeWndShowUpButton"});
        // An initial lifetime, so that taking an art off recomputes a limit that still holds the life.
        player->InitialAttr()[Config::AttributeType::LifeTime] = {200, 0};
        player->SetLifeTimeLimit(200);
        player->SetLifeTime(200);
        player->SetExpLimit(1000);
        player->SetExp(100);
    }

    // The texts of the toasts posted, in order.
    std::vector<std::string> Toasts() const {
        // The pointer form of any_cast gives null when the payload is of another type, so such a
        // message is left out of the result instead of throwing.
        std::vector<std::string> texts;
        for (const auto& [key, para] : messages)
            if (key == "TipPanelShowTip")
                if (const auto* tip = std::any_cast<TipPara>(&para)) texts.push_back(tip->info);
        return texts;
    }

    // The art is rolled but stands alone: it is in no list and acts on nobody until a test adds it
    // to LearntXinfas and calls TakeEffect.
    std::shared_ptr<XinfaLogic> Art(ItemQuality q = ItemQuality::White, StandPoint sp = StandPoint::Normal) {
        auto art = std::make_shared<XinfaLogic>();
        art->Init(q, sp, "");
        return art;
    }

    // Adds straight to the list, past the checks and the price, so a test can fill the room or go
    // beyond it. No effect is applied to the player.
    void Hold(int n) {
        for (int i = 0; i < n; ++i) player->LearntXinfas().Add(Art());
    }
};

// The first failing check decides, and only it speaks; without needTip nothing is said.
TEST_F(XinfaLearningTest, APaidStudyIsRefusedByItsFirstFailingCheck) {
    struct Case {
        const char* what;
        bool cooling;
        int held;
        double life;
        double exp;
        const char* toast;  // null: allowed
    };
    // At spiritual-root level 0 one art may be held; the price is 10 years and 10 exp.
    const Case cases[] = {
        {"cooling down and poor", true, 0, 5, 0, kCooling},
        {"no room and poor", false, 1, 5, 0, kNoRoom},
        // Lifetime is kept in whole years (rounded up): 10 is short of 10.5, 11 is enough.
        {"short of life and exp", false, 0, 10, 0, kNoLife},
        {"short of exp", false, 0, 11, 9.99, kNoExp},
        {"exactly the price", false, 0, 11, 10, nullptr},
    };
    // One player serves the whole table, so each round sets again every input the checks read;
    // otherwise a cool-down or an art held in one case would decide the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->LearntXinfas().clear();
        Hold(c.held);
        player->SetIsLearnCD(c.cooling);
        player->SetLifeTime(c.life);
        player->SetExp(c.exp);
        messages.clear();
        // The silent call comes first and the speaking one second, on the same state. Equal
        // answers also show that judging takes no payment: at exactly 11 years and 10 exp a charge
        // would make the second call fail.
        EXPECT_EQ(player->JudgeCanLearnXinfa(false), c.toast == nullptr);
        EXPECT_TRUE(Toasts().empty());
        EXPECT_EQ(player->JudgeCanLearnXinfa(true), c.toast == nullptr);
        if (c.toast) {
            // The keys are compared as std::string because == on two char pointers compares
            // addresses. Expecting a vector of one element also catches a second toast from a
            // later check that fails as well.
            EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(c.toast) == kCooling  ? "cooling"
                                                         : std::string(c.toast) == kNoRoom ? "no room"
                                                         : std::string(c.toast) == kNoLife ? "no life"
                                                                                           : "no exp"});
        } else {
            EXPECT_TRUE(Toasts().empty());
        }
    }
}

TEST_F(XinfaLearningTest, RoomFollowsTheSpiritualRootLevel) {
    // Level 0 allows one, level 1 two (the shipped ladder).
    struct Case {
        int lv, held;
        bool room;
    };
    // For both levels the table holds the last count with room and the first without: at level 1
    // one art held leaves room, two do not.
    for (const Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 1, true}, Case{1, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.lv) + "/" + std::to_string(c.held));
        player->LearntXinfas().clear();
        player->SetLinggenLv(c.lv);
        Hold(c.held);
        EXPECT_EQ(player->JudgeCanLearnMore(), c.room);
    }
}

TEST_F(XinfaLearningTest, PricesGrowAfterAPaidStudy) {
    // The exp price five times over, capped at half the exp limit; the life price a tenth of the limit,
    // reckoned in single precision (100 gives 11).
    player->SetExpLimit(60);
    // Five times 10 is 50, but half of the limit of 60 is 30, so the cap decides here. The second
    // refresh would give 150 and stays at 30.
    player->SetLearnCost(10);
    player->SetLifeTimeLimit(100);
    player->RefreshLearnXinfaCost();
    EXPECT_DOUBLE_EQ(player->LearnCost(), 30);
    EXPECT_DOUBLE_EQ(player->LearnCostLife(), 11);
    player->RefreshLearnXinfaCost();
    EXPECT_DOUBLE_EQ(player->LearnCost(), 30);
    // A tenth of 7 is 0.7, and rounding up makes it 1, so even a very short life pays a whole
    // year.
    player->SetLifeTimeLimit(7);
    player->RefreshLearnXinfaCost();
    EXPECT_DOUBLE_EQ(player->LearnCostLife(), 1);
    // The getter drops the fraction, 10.7 to 10, while the refresh rounds its price up.
    player->SetLearnCostLife(10.7);
    EXPECT_DOUBLE_EQ(player->GetLearnXinfaCostLife(), 10);
}

TEST_F(XinfaLearningTest, APaidStudyPaysLearnsAndStartsTheCoolDown) {
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<GotXinfaPanel>();
    player->SetLastName("Lu");
    bool extraRan = false;
    // Reset here because setting up may already have saved. The check further down asks for at
    // least one save, not for an exact number.
    saves = 0;
    panel->StudyDone(true, [&] { extraRan = true; });
    // The study pays the old price, 10 exp and 10 years, and the price is raised only afterwards:
    // five times 10 is 50, far below the cap of 500.
    EXPECT_DOUBLE_EQ(player->Exp(), 90);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 190);
    EXPECT_DOUBLE_EQ(player->LearnCost(), 50);
    EXPECT_DOUBLE_EQ(player->LearnCostLife(), 21);  // 200 x 0.1f, rounded up
    ASSERT_EQ(player->LearntXinfas().size(), 1u);
    const auto& art = player->LearntXinfas().front();
    EXPECT_EQ(art->State(), ItemState::Carried);
    // The last name "Lu" is joined with the mapped text "-clan". The toast below puts this extra
    // name before the art's own name.
    EXPECT_EQ(art->ExtraName(), "Lu-clan");
    EXPECT_TRUE(player->IsLearnCD());
    EXPECT_FLOAT_EQ(player->LearnCD(), player->LearnCdLimit());
    // The count starts at 5 and goes down by one with a study that starts the cool-down; at 0 the
    // coming study is compensated.
    EXPECT_EQ(player->CompensationCount(), 4);
    EXPECT_EQ(player->LearnXinfaMaxCount(), 1);
    EXPECT_EQ(Posted("GotXinfaPanelSpawnLearntXinfa"), 1);
    EXPECT_EQ(Posted("PracticeWndShowUpButton"), 1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"learnt Lu-clan" + art->GetName()});
    EXPECT_GE(saves, 1);
    EXPECT_TRUE(extraRan);
}

TEST_F(XinfaLearningTest, AStudyBoughtWithAVideoCostsNothingButCounts) {
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<GotXinfaPanel>();
    player->SetIsAdLearnXinfa(true);
    // False means the price was not paid with exp and life. The empty callback must be accepted,
    // since there is nothing more to run.
    panel->StudyDone(false, {});
    EXPECT_DOUBLE_EQ(player->Exp(), 100);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 200);
    // The price stays at 10: a study that was not paid for does not make the next one dearer,
    // though it does start the cool-down and move the compensation on.
    EXPECT_DOUBLE_EQ(player->LearnCost(), 10);
    EXPECT_TRUE(player->IsLearnCD());
    EXPECT_EQ(player->CompensationCount(), 4);
    // The draw took the video's flag, and kept the two qualities listed first out.
    EXPECT_FALSE(player->IsAdLearnXinfa());
    ASSERT_EQ(player->LearntXinfas().size(), 1u);
    EXPECT_NE(player->LearntXinfas().front()->Quality(), ItemQuality::White);
    EXPECT_NE(player->LearntXinfas().front()->Quality(), ItemQuality::Blue);
}

// The query context reads the player's own fields: every sixth study is compensated.
TEST_F(XinfaLearningTest, TheSixthStudyIsCompensatedAndTheSeventhIsNot) {
    // The context is given no player, so it has to find the current one itself. Changes made
    // through player must show up in its answers.
    GameQueryContext context;
    std::vector<bool> due;
    for (int study = 1; study <= 7; ++study) {
        // The question is asked before the cool-down starts, because it concerns the coming study.
        // The six studies see the counts 5, 4, 3, 2, 1 and 0, so the sixth is due, and the start
        // after it sets the count back above 0.
        due.push_back(context.IsTrigerCompensation());
        player->StartLearnCooldown();
    }
    EXPECT_EQ(due, (std::vector<bool>{false, false, false, false, false, true, false}));
    // While it is due, the two qualities listed first never come.
    player->SetCompensationCount(0);
    std::set<ItemQuality> drawn;
    // The draw reads the count but does not step it, so one setting holds for all 300 draws. With
    // so many, a quality that can come at all is very likely to be seen.
    for (int i = 0; i < 300; ++i) drawn.insert(ConfigDataMgr::GetRandLearnXFQuaByLv(0));
    EXPECT_FALSE(drawn.count(ItemQuality::White));
    EXPECT_FALSE(drawn.count(ItemQuality::Blue));
    player->SetCompensationCount(3);
    drawn.clear();
    for (int i = 0; i < 300; ++i) drawn.insert(ConfigDataMgr::GetRandLearnXFQuaByLv(0));
    EXPECT_TRUE(drawn.count(ItemQuality::White));
    // The video's flag is read and cleared through the context too.
    context.SetIsAdLearnXinfa(true);
    EXPECT_TRUE(player->IsAdLearnXinfa());
    EXPECT_TRUE(context.IsAdLearnXinfa());
}

TEST_F(XinfaLearningTest, ABookFromTheBagIsLearntAndSpent) {
    auto book = Art(ItemQuality::Purple, StandPoint::Justice);
    // With a single copy, using the book must bring the count to 0.
    book->SetCount(1);
    saves = 0;
    book->Use();
    EXPECT_EQ(book->Count(), 0);
    ASSERT_EQ(player->LearntXinfas().size(), 1u);
    // The comparison is by pointer: the object from the bag goes into the list itself, not a copy
    // of it.
    EXPECT_EQ(player->LearntXinfas().front(), book);
    EXPECT_EQ(book->State(), ItemState::Carried);
    EXPECT_EQ(Posted("GotXinfaPanelSpawnLearntXinfa"), 1);
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_GE(saves, 1);
    // A book is free: no price, no cool-down, no step of the compensation.
    EXPECT_DOUBLE_EQ(player->Exp(), 100);
    EXPECT_FALSE(player->IsLearnCD());
    EXPECT_EQ(player->CompensationCount(), 5);
}

TEST_F(XinfaLearningTest, ForgettingCostsAFifthOfTheLifeLeftAndTakesTheArtOff) {
    // A fifth of 7 is 1.4, which leaves 5.6, and the fraction is dropped to give 5.
    EXPECT_DOUBLE_EQ(LearntXinfaUI::LifeAfterForget(7), 5);
    EXPECT_DOUBLE_EQ(LearntXinfaUI::LifeAfterForget(100), 79);  // 100 x 0.2f is a little above 20
    auto art = Art(ItemQuality::Blue);
    const double atkBefore = player->GetCurValue(Config::AttributeType::Atk);
    player->LearntXinfas().Add(art);
    // The effect has to be on before the art is forgotten, or the attack compared below would be
    // unchanged even if Forget took nothing off.
    art->TakeEffect(true, player.get());
    auto* row = engine::GameObject::Create("Row")->AddComponent<LearntXinfaUI>();
    row->Init(art);
    player->SetLifeTime(100);
    row->Forget();
    EXPECT_TRUE(player->LearntXinfas().empty());
    EXPECT_FALSE(art->CurEffectCharacter());
    EXPECT_DOUBLE_EQ(player->GetCurValue(Config::AttributeType::Atk), atkBefore);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 79);
}

TEST_F(XinfaLearningTest, ForgettingAnArtWithoutARowChangesNothing) {
    // The panel is new and has built no row for this art. Forgetting goes through a row, so
    // neither the list nor the lifetime may change.
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<GotXinfaPanel>();
    auto art = Art();
    player->LearntXinfas().Add(art);
    panel->ForgetXinfa(art);
    EXPECT_EQ(player->LearntXinfas().size(), 1u);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 200);
}

TEST_F(XinfaLearningTest, TheRecordOfLearntEntriesIsRebuiltFromTheArts) {
    auto art = Art(ItemQuality::Orange);
    player->LearntXinfas().Add(art);
    art->TakeEffect(true, player.get());
    // Emptied so that what follows can come only from the rebuild and not from the effect applied
    // above.
    player->AttrXinfaEntries().clear();
    player->UpdateLearnXinfaEntried();
    const auto built = player->AttrXinfaEntries();
    ASSERT_TRUE(art->BaseEntryLogic());
    const auto main = built.find(art->BaseEntryLogic()->AttrType());
    ASSERT_TRUE(main != built.end());
    // A record holds two numbers for an attribute, the flat sum at 0 and the percent sum at 1, so
    // the entry's kind picks the slot.
    EXPECT_NE(main->second[art->BaseEntryLogic()->IsPercent() ? 1 : 0], 0);
    // A rebuild from nothing gives the same record, not a doubled one.
    player->AttrXinfaEntries().clear();
    player->UpdateLearnXinfaEntried();
    EXPECT_TRUE(player->AttrXinfaEntries() == built);
}

TEST_F(XinfaLearningTest, OnlyAnEvilArtPastLevelSevenWithAGivingMainEntryAsksFirst) {
    struct Case {
        StandPoint sp;
        int lv;
        double extra;  // added to the main entry
        bool asks;
    };
    const Case cases[] = {{StandPoint::Evil, 8, 0, true},
                          {StandPoint::Evil, 7, 0, false},
                          {StandPoint::Normal, 8, 0, false},
                          {StandPoint::Justice, 11, 0, false},
                          {StandPoint::Evil, 8, -1e9, false}};
    for (const Case& c : cases) {
        auto art = Art(ItemQuality::White, c.sp);
        ASSERT_TRUE(art->BaseEntryLogic());
        art->SetHighLv(c.lv);
        // The extra value is added to whatever was rolled, so -1e9 makes the main entry negative
        // without knowing the roll, and then there is nothing left to ask about.
        art->BaseEntryLogic()->SetExtraValue(c.extra);
        EXPECT_EQ(XinfaInfoArea::NeedsDeviationConfirm(*art), c.asks) << c.lv << " " << c.extra;
    }
}

TEST(LearnXinfaPanelPictures, TheEvilShareNamesTheBackground) {
    struct Case {
        float value;
        const char* sprite;
    };
    // The values lie close to the bounds: 0.195 already gets the picture of 0.2, while 0.185 and
    // 0.19 keep the first one. The ends 0 and 1 give the first and the last name.
    for (const Case c :
         {Case{0.19f, "ShanE_1"}, Case{0.2f, "ShanE_2"}, Case{0.6f, "ShanE_5"}, Case{0.85f, "ShanE_7"},
          Case{0.195f, "ShanE_2"}, Case{0.185f, "ShanE_1"}, Case{0, "ShanE_1"}, Case{1, "ShanE_7"}})
        EXPECT_EQ(LearnXinfaPanel::ShanESprite(c.value), c.sprite) << c.value;
}

TEST(GotXinfaPanelCoolDown, TheFillIsTheShareDone) {
    // The first argument is the time left, the second the limit. With 25 of 100 left, three
    // quarters are done.
    EXPECT_FLOAT_EQ(GotXinfaPanel::CooldownFill(100, 100), 0);
    EXPECT_FLOAT_EQ(GotXinfaPanel::CooldownFill(25, 100), 0.75f);
    EXPECT_FLOAT_EQ(GotXinfaPanel::CooldownFill(0.5f, 0), 0.5f);  // a limit below 1 counts as 1
}

// ---- pets ----

std::shared_ptr<PetLogic> Pet(float mood, bool carried) {
    auto pet = std::make_shared<PetLogic>();
    pet->SetMoodValue(mood);
    pet->SetIsCarried(carried);
    return pet;
}

TEST_F(XinfaLearningTest, AnUnhappyFirstPetCountsYearsThenTakesAHarvest) {
    // The fixture's own record is not told to listen for this message, so the test keeps a spy of
    // its own.
    game_test_support::MessageSpy<> harvests{"HomeWndRandHarvest"};
    player->Pets().push_back(Pet(20, false));
    // Going from 49 to 50 is still without consequence; the next call, made with 50 already
    // counted, takes the harvest and puts the count back to 0.
    player->SetPetAngryYear(49);
    player->RefreshPetAngryYear();
    EXPECT_FLOAT_EQ(player->PetAngryYear(), 50);
    EXPECT_EQ(harvests.Count(), 0);
    player->RefreshPetAngryYear();
    EXPECT_FLOAT_EQ(player->PetAngryYear(), 0);
    EXPECT_EQ(harvests.Count(), 1);
    // A walking or a content pet counts nothing.
    player->Pets().front()->SetIsWalk(true);
    player->RefreshPetAngryYear();
    player->Pets().front()->SetIsWalk(false);
    // A mood of 20 was unhappy above, 26 is content. The pet is neither walking nor carried here,
    // so the mood alone stops the count.
    player->Pets().front()->SetMoodValue(26);
    player->RefreshPetAngryYear();
    EXPECT_FLOAT_EQ(player->PetAngryYear(), 0);
}

TEST_F(XinfaLearningTest, PetsAreSortedCarriedFirst) {
    auto plain = Pet(50, false), carried = Pet(50, true), loved = Pet(50, false);
    loved->SetHasHeartSymbol(true);
    player->Pets() = {plain, loved, carried};
    player->SortPets();
    EXPECT_EQ(player->Pets(), (std::vector<std::shared_ptr<PetLogic>>{carried, loved, plain}));
    // The named pet goes to the front although it is not carried, and the others keep their order.
    player->SortCarriedPet(plain);
    EXPECT_EQ(player->Pets(), (std::vector<std::shared_ptr<PetLogic>>{plain, carried, loved}));
    // The comparison answers whether the first pet belongs before the second, so a loved pet
    // precedes a plain one and not the other way round.
    EXPECT_TRUE(PlayerLogic::ComparePet(carried, loved));
    EXPECT_FALSE(PlayerLogic::ComparePet(plain, loved));
}

}  // namespace
