// The idle form: the year step and its cap, the boxes' trip and single opening, the gathered rows (one per
// kind, one per saved reward after a load), the claims and the double claim's video, and what the form
// holds back while open.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/RewardPara.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/TimeState.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/events/RandEventMgr.h"
#include "game/missions/HangPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MakeReward.h"
#include "tests/game/support/ShippedTables.h"

namespace hang_panel_tests {
namespace {

using namespace Halvoran;
using Config::RewardType;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

constexpr float kSpeed = 10;     // a game year is 0.2 s
// 0.2 s at 60 frames a second is 12 frames. The count follows from kSpeed, so a change to one
// needs a change to the other, or Years() stops meaning years.
constexpr int kYearFrames = 12;  // at 60 frames a second
// Tests look keys like this up through GameText::GS and compare the results, so an edit to the
// wording in the text table does not break them.
constexpr const char* kClaimedKey = "[HangPanelLogic.d528f8e86a5b8c66bcfdbc8de90f9163]";

// Reads the box's place on the lane. The box has to be alive and carry a RectTransform, since
// neither pointer is checked.
float XOf(const MovingRewardUi* box) {
    return box->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
}

// Puts a fresh account and player behind the global accessors for each test, and keeps its own
// pointers to them so that tests can read what the form changed.
class HangPanelTest : public dialog_tests::FormTest {
protected:
    // The tables are loaded once for the whole suite, and tests read them without reloading. If
    // the load fails, the assertion marks the suite as failed.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/HangPanel.json", "ui/HangRewardUI.json", "ui/MovingRewardUi.json"});
        account = std::make_shared<GeneralInfoLogic>();
        GeneralInfoLogic::SetInstance(account);
        GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        GameMgr::Inited = true;
        GameMgr::Instance()->SetCurSpeedUp(kSpeed);
        // Several tests end with time paused. The speed and the time state are set again here so
        // that no test starts with what the one before it left.
        GameMgr::Instance()->ChangeTimeState(TimeState::Normal);
        // The game manager's clock and speed, the fixture's back stack and practice flag.
        IGameMgr::Install(&gameMgr);
        HangPanel::RegisterType();
    }
    void TearDown() override {
        // The form goes first, then 30 frames let whatever it left pending play out before the
        // base fixture is torn down.
        if (ui) ui->Release<HangPanel>();
        Frames(30);
        FormTest::TearDown();
    }
    // Loaded as the main screens load it: initialised, not shown.
    HangPanel* Load() {
        HangPanel* loaded = nullptr;
        // The callback writes to a local by reference, so it has to run within the three frames
        // below, before this function returns. If it has not, the result is null, which is why
        // callers assert on it.
        ui->Load<HangPanel>({}, [&loaded](HangPanel* form) { loaded = form; });
        Frames(3);
        return loaded;
    }
    // Unlike Load, this shows the form, so its buttons can be tapped and the effects of being open
    // can be checked.
    HangPanel* Open() {
        HangPanel* panel = OpenForm<HangPanel>(std::any(true));
        Frames(3);
        return panel;
    }
    // Counts in frames, so it matches game years only at kSpeed with the time state normal. While
    // paused, the same frames pass but no years do.
    static void Years(int n) { Frames(n * kYearFrames); }
    static void Pause(bool on) {
        GameMgr::Instance()->ChangeTimeState(on ? TimeState::Pause : TimeState::Normal);
    }

    std::shared_ptr<GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
};

TEST_F(HangPanelTest, IdleYearsRiseAYearAtATimeUpToTheCapAndNotWhileTimeIsPaused) {
    HangPanel* panel = Load();
    ASSERT_NE(panel, nullptr);
    Years(5);
    // Load has already run 3 frames, so 63 have passed, or 5.25 years. The tolerance of one covers
    // where the year step falls within them.
    EXPECT_NEAR(player->CurHangTime(), 5, 1);
    EXPECT_EQ(panel->m_PassedYearsText->text(), HangPanel::YearsText(player->CurHangTime()));

    Pause(true);
    const float held = player->CurHangTime();
    const std::size_t boxes = panel->movingUis.size();
    Years(20);
    EXPECT_EQ(player->CurHangTime(), held);
    EXPECT_GT(panel->movingUis.size(), boxes) << "the spawner goes on while time is paused";
    // Only the newest box is checked, because older ones may have moved before the pause.
    EXPECT_FLOAT_EQ(XOf(panel->movingUis.back()), MovingRewardUi::kStartX) << "and its boxes wait";

    Pause(false);
    // Two years short of the cap. Six more would give 3604, so a result of exactly 3600 shows that
    // the value is held and not merely close.
    player->SetCurHangTime(3598);
    Years(6);
    EXPECT_EQ(player->CurHangTime(), 3600);
    EXPECT_EQ(panel->m_PassedYearsText->text(), HangPanel::YearsText(3600));
}

TEST_F(HangPanelTest, AtTheCapBoxesStandStillUntilTheNextClaim) {
    HangPanel* panel = Load();
    ASSERT_NE(panel, nullptr);
    player->SetCurHangTime(3600);
    Years(12);
    ASSERT_FALSE(panel->movingUis.empty());
    for (const MovingRewardUi* box : panel->movingUis) EXPECT_FLOAT_EQ(XOf(box), MovingRewardUi::kStartX);
    // A box has to travel before it opens, so boxes that stand still gather nothing.
    EXPECT_TRUE(player->HangRewards().empty());
    std::vector<engine::Ref<MovingRewardUi>> held;
    // Boxes may be removed during the frames that follow. A Ref then gives null, where a raw
    // pointer copied from the list would dangle.
    for (MovingRewardUi* box : panel->movingUis) held.emplace_back(box);
    // Nothing has been gathered, yet the claim still sets the years back to 0, and being below the
    // cap again is what lets the boxes move.
    panel->GetReward(1);
    EXPECT_EQ(player->CurHangTime(), 0);
    Years(2);
    // Without this count the loop would pass without checking anything if every held box had been
    // removed.
    int live = 0;
    for (const auto& box : held) {
        if (!box.Get()) continue;
        ++live;
        EXPECT_LT(XOf(box.Get()), MovingRewardUi::kStartX) << "they all move on";
    }
    EXPECT_GT(live, 0) << "boxes still on the lane to check";
}

TEST_F(HangPanelTest, ABoxOpensOnceTwelveStepsIntoItsTripAndLeavesAtTheEnd) {
    HangPanel* panel = Load();
    ASSERT_NE(panel, nullptr);
    Pause(true);  // only the steps given here move the box
    // The task is not awaited, so the frames after it are what let the new box appear.
    panel->CreateMovingReward(0).Forget();
    Frames(3);
    ASSERT_FALSE(panel->movingUis.empty());
    MovingRewardUi* box = panel->movingUis.back();
    // The rewards of the box's kind gathered so far (rewards of one kind share a row).
    auto ofItsKind = [&] {
        double value = 0;
        for (const auto& r : player->HangRewards())
            if (r->RewardType() == box->CurLogic()->RewardType()) value += r->Value();
        return value;
    };
    // Other boxes may have gathered rewards of this kind already, so the test measures the
    // difference and not the total.
    const double before = ofItsKind();
    // A step of one unit of travel, its move played out.
    auto step = [&box] {
        // 62 frames are just over a second, so a move of up to a second ends before the next step
        // begins and steps do not overlap.
        box->RefreshPosition(1).Forget();
        Frames(62);
    };
    for (int i = 0; i < 12; ++i) step();
    // The twelfth step brings the box to its opening place without opening it. The next step is
    // the one that does.
    EXPECT_FALSE(box->HasGetReward());
    // Counted from the start, twelve steps left give kStartX minus 12 units. That agrees with this
    // formula when kStartX is 10 units: 10 - 12 and 8 - 10 are both -2, just past the zero of the
    // lane.
    EXPECT_NEAR(XOf(box), 8 * MovingRewardUi::kUnitsPerTravel - MovingRewardUi::kStartX, 0.5);
    // Two steps while it opens: the box is claimed before its animation, so it opens once.
    box->RefreshPosition(1).Forget();
    // No frame runs between the two calls, so the second arrives while the first is still under
    // way. A flag set only after the animation would let both of them pay.
    box->RefreshPosition(1).Forget();
    EXPECT_TRUE(box->HasGetReward());
    Frames(40);
    EXPECT_DOUBLE_EQ(ofItsKind() - before, box->CurLogic()->Value()) << "the box's reward, gathered once";
    engine::Ref<MovingRewardUi> kept(box);
    // The box may be removed during any step, so the Ref is asked before each one. The step lambda
    // uses the raw pointer and would otherwise touch a destroyed box.
    for (int i = 0; i < 12 && kept.Get(); ++i) step();
    EXPECT_EQ(kept.Get(), nullptr) << "the box left the lane and was removed";
    // The box is gone by now. The search compares pointer values and never reads through this one.
    EXPECT_TRUE(std::find(panel->movingUis.begin(), panel->movingUis.end(), box) == panel->movingUis.end());
}

TEST_F(HangPanelTest, RewardsOfOneKindMergeIntoTheFirstRow) {
    HangPanel* panel = Load();
    ASSERT_NE(panel, nullptr);
    // Paused, no box travels far enough to open, so the four rewards sent below are the only ones
    // gathered.
    Pause(true);
    auto herb = game_test_support::MakeReward(RewardType::Herb, 1, 3);
    auto send = [](const std::shared_ptr<RewardLogic>& r) {
        // The form is reached by message name. std::any gives its content back only as the exact
        // type stored, so the argument must stay a shared_ptr to RewardLogic.
        HotFix::CoreHotFix::UI->SendUIMessage("HangPanelCreateHangRewardUI", std::any(r));
    };
    send(game_test_support::MakeReward(RewardType::Money, 5));
    send(herb);
    send(game_test_support::MakeReward(RewardType::Money, 7));
    send(game_test_support::MakeReward(RewardType::Herb, 2, 0));
    Frames(5);
    ASSERT_EQ(player->HangRewards().size(), 2u);
    ASSERT_EQ(panel->rewardUis.size(), 2u);
    // 5 and 7 of money become 12 in the first row, even though a herb came between them.
    EXPECT_DOUBLE_EQ(player->HangRewards()[0]->Value(), 12);
    // A pointer comparison: the list holds the very object that was sent, so the second herb's
    // value is added to it, 1 + 2 = 3.
    EXPECT_EQ(player->HangRewards()[1], herb);
    EXPECT_DOUBLE_EQ(herb->Value(), 3);
    EXPECT_EQ(herb->Quality(), 3) << "the first reward keeps its quality";
    // The row's label must be rewritten by the merge, or it would still describe the 5 it was made
    // with.
    EXPECT_EQ(panel->rewardUis[0]->txtCount->text(), player->HangRewards()[0]->GetHangRewardDesc());
}

TEST_F(HangPanelTest, SavedRewardsOfOneKindEachKeepARowAndArePaidOnce) {
    // Added before the form exists, so the rows come from the player's list and not from the
    // message that merges kinds.
    player->AddHangReward(game_test_support::MakeReward(RewardType::Money, 5));
    player->AddHangReward(game_test_support::MakeReward(RewardType::Money, 7));
    HangPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rewardUis.size(), 2u);
    // Still 5 and not 12: building the rows leaves the saved rewards as they were.
    EXPECT_DOUBLE_EQ(player->HangRewards()[0]->Value(), 5);
    toasts.clear();
    const double money = player->Money();
    Tap(panel->m_GetRewardButton->gameObject());
    Frames(3);
    EXPECT_DOUBLE_EQ(player->Money(), money + 12);
    EXPECT_TRUE(player->HangRewards().empty());
    EXPECT_TRUE(panel->rewardUis.empty());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS(kClaimedKey));
    EXPECT_TRUE(toasts[0].needNote);
    EXPECT_EQ(player->CurHangTime(), 0);
}

TEST_F(HangPanelTest, AClaimWithNothingGatheredShowsNoToastButStartsTheYearsAgain) {
    HangPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // With time stopped, the 40 set below cannot grow or fall by itself, so a 0 at the end comes
    // from the claim.
    Pause(true);
    player->SetCurHangTime(40);
    toasts.clear();
    Tap(panel->m_GetRewardButton->gameObject());
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(player->CurHangTime(), 0);
}

TEST_F(HangPanelTest, ABagTooSmallClaimsNothing) {
    HangPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Pause(true);
    player->AddHangReward(game_test_support::MakeReward(RewardType::Herb, 1, 0));
    // As many slots as are in use leaves none free, while the herb needs one.
    player->SetBagSlotCount(player->GetUsedCount());
    player->SetCurHangTime(40);
    toasts.clear();
    Tap(panel->m_GetRewardButton->gameObject());
    EXPECT_EQ(player->HangRewards().size(), 1u);
    // A refused claim must leave the years alone as well as the rewards, or the player would lose
    // them for nothing.
    EXPECT_EQ(player->CurHangTime(), 40);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info,
              BagCommon::FillText("PlayerLogic",
                                  GameText::GS("[PlayerLogic.Hang.3844f8eaec8feb80a26e110c15f12eba]"), {1}))
        << "the one slot the claim needs";
}

TEST_F(HangPanelTest, TheDoubleClaimsVideoFailsAtOnceWithItsToast) {
    HangPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Pause(true);
    player->AddHangReward(game_test_support::MakeReward(RewardType::Money, 9));
    player->SetCurHangTime(40);
    const double money = player->Money();
    toasts.clear();
    Tap(panel->m_GetDoubleRewardButton->gameObject());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS("[HangPanelLogic.c0e6de6562f2a4ec1046fd108ca0fc9c]"));
    EXPECT_FALSE(toasts[0].needNote);
    // Reward, money and years are all as before, so the failed video uses nothing up.
    EXPECT_EQ(player->HangRewards().size(), 1u);
    EXPECT_DOUBLE_EQ(player->Money(), money);
    EXPECT_EQ(player->CurHangTime(), 40);
    EXPECT_EQ(panel->m_GetDoubleRewardInfoText->text(),
              GameText::GS("[HangPanelLogic.3c867aeee73df49bb1243a6a8727ddd4]"));
}

TEST_F(HangPanelTest, OpenItHoldsEventsAndPracticeBackButNotTime) {
    // Both ways out have to undo the same holds. The second pass also opens the form again after a
    // close, so the holds must be taken anew.
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "close");
        HangPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(RandEventMgr::Instance()->DontTriggerEvent());
        EXPECT_FALSE(gameMgr.CanGetPracticeInc());
        EXPECT_FALSE(TimePaused());
        if (back)
            EXPECT_FALSE(gameMgr.ExitStack().PressBack());
        else
            Tap(panel->m_CloseButton->gameObject());
        Frames(5);
        EXPECT_FALSE(panel->EngineObject()->activeInHierarchy());
        EXPECT_FALSE(RandEventMgr::Instance()->DontTriggerEvent());
        EXPECT_TRUE(gameMgr.CanGetPracticeInc());
        // Closed, the years and boxes go on.
        const float years = player->CurHangTime();
        Years(3);
        EXPECT_GT(player->CurHangTime(), years);
    }
}

TEST_F(HangPanelTest, TheTurningTipShowsItsLinesInTurnASecondEach) {
    HangPanel* panel = Load();
    ASSERT_NE(panel, nullptr);
    RoundTip* tip = panel->m_RoundTip;
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->Infos().size(), 3u);
    auto* text = tip->gameObject()->GetComponent<engine::Text>();
    std::vector<std::string> seen{text->text()};
    for (int i = 0; i < 3; ++i) {
        // 61 frames pass one line's second by a single frame. Over three waits, with Load's 3
        // frames, that makes 186 frames or 3.1 s, still early in the fourth line's turn.
        Frames(61);
        seen.push_back(text->text());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{tip->Infos()[0], tip->Infos()[1], tip->Infos()[2], tip->Infos()[0]}));
    // An index past the end goes back to the first line. It is not wrapped by remainder, which
    // would give 7 % 3 = 1.
    tip->SetCurIndex(7);
    EXPECT_EQ(tip->CurIndex(), 0);
}

TEST_F(HangPanelTest, TheSpawnerEndsWithTheForm) {
    HangPanel* panel = Load();
    ASSERT_NE(panel, nullptr);
    ui->Release<HangPanel>();
    Frames(2);
    // Capturing starts after the release, so anything logged while the form was going away is not
    // counted.
    engine::LogCapture log;
    Years(30);
    EXPECT_FALSE(log.Contains("HangPanel")) << log.Dump();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<MovingRewardUi>().empty()) << "no box is made any more";
    // The form lived about 5 frames, less than the 12 of a year, so the time was still 0 at its
    // release. The player outlives the form, and a year step left running would have raised it.
    EXPECT_EQ(player->CurHangTime(), 0) << "the year step ended too";
}

}  // namespace
}  // namespace hang_panel_tests
