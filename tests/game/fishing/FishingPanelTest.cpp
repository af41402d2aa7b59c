// The fishing form's tension game, step by step on its own template: the area's bounce, the escape
// allowance, the line breaking, a full lake pearl, the guard after a fishing's end, and the bait banner.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/io/Paths.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "game/ads/SpeedUpPanel.h"
#include "game/common/GameText.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/FishingPanel.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/missions/GuideType.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"

namespace dialog_tests {
namespace {

using namespace Halvoran;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// Opens the fishing form once per test and then drives it by direct calls. The SetStateForTest
// calls start from a chosen strain and area centre, so the tests need not play up to them.
class FishingPanelTest : public FormTest {
protected:
    void StageMore(form_test_support::ContentStage& stage) override {
        for (const char* file : {"ui/FishingPanel.json", "ui/Wave.json", "ui/SpeedUpPanel.json"})
            stage.Copy(file);
    }
    void SetUp() override {
        FormTest::SetUp();
        std::vector<std::string> errors;
        ASSERT_TRUE(
            ConfigDataMgr::LoadFromFolder(engine::Paths::Join(ShippedContentDir(), "config"), errors));
        FishingPanel::RegisterType();
        SpeedUpPanel::RegisterType();
        player = std::make_shared<PlayerLogic>();
        // Both fishing guides are marked as finished before the form opens.
        player->FinishGuides().push_back(GuideType::Fishing);
        player->FinishGuides().push_back(GuideType::FishingExtra);
        // The player must be current before the form opens, because the form is given no player
        // and has to find it there.
        PlayerLogic::SetCurrent(player);
        form = OpenForm<FishingPanel>();
        ASSERT_TRUE(form);
        Frames(2);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp failed, so the UI may not exist yet.
        if (ui) {
            ui->Close<SpeedUpPanel>();
            ui->Close<FishingPanel>();
        }
        // Both closes finish while the player is still current; only then is the player cleared
        // and released.
        Frames(3);
        PlayerLogic::SetCurrent(nullptr);
        player.reset();
        FormTest::TearDown();
    }
    std::shared_ptr<PlayerLogic> player;
    FishingPanel* form = nullptr;
};

TEST_F(FishingPanelTest, TwoPullsAtLevelZeroBreakTheLineAtOneHundred) {
    // The strain starts at 50 and a pull at level 0 adds 27: first 77, then 104, which is clamped
    // to 100 and ends the fishing.
    form->SetStateForTest(50, 70, true, 0, 0, 0);
    form->PullClick();
    EXPECT_FLOAT_EQ(form->CurLineDura(), 77);
    EXPECT_TRUE(form->IsInFishing());
    form->PullClick();
    EXPECT_FLOAT_EQ(form->CurLineDura(), 100);
    EXPECT_FALSE(form->IsInFishing());
    EXPECT_EQ(form->ClickCount(), 2);
    EXPECT_EQ(toasts.Count(), 1);
    // Within the second after the end, the pull button does nothing.
    EXPECT_TRUE(form->IsShowingEndTip());
    // Read after the line broke, so an unchanged count shows that the blocked click started no new
    // cast.
    const int bait = form->CurBaitCount();
    form->PullButtonClick();
    EXPECT_FALSE(form->IsInFishing());
    EXPECT_EQ(form->CurBaitCount(), bait);
}

TEST_F(FishingPanelTest, TheAreaTurnsAtItsEdgeAndTheEscapeAllowanceIsNeverGivenBack) {
    // The area's centre starts just short of its right edge. A step moves it 0.75, so 89.9 would
    // become 90.65; it stops at 90 and turns, and the next step gives 90 - 0.75 = 89.25. The
    // strain of 5 is far more than 10 away, so both steps also use up escape time.
    form->SetStateForTest(5, 89.9f, true, 3, 0, 0);
    form->SetAreaTimersForTest(10, 1);
    form->FishStep();
    EXPECT_FLOAT_EQ(form->PerfectCenter(), 90);
    EXPECT_FALSE(form->MoveToRight());
    form->FishStep();
    EXPECT_FLOAT_EQ(form->PerfectCenter(), 89.25f);
    // Outside the area the allowance runs down; back inside it stays where it was.
    const float left = form->FishRunTimer();
    EXPECT_LT(left, FishingPanel::kEscapeSeconds);
    // Strain and centre are now equal, so the next step is inside the area. Setting the state
    // leaves the escape timer alone, which the comparison with the earlier reading relies on.
    form->SetStateForTest(80, 80, false, 3, 0, 0);
    form->SetAreaTimersForTest(0, 10);
    const float power = form->CurFishPower();
    form->FishStep();
    EXPECT_FLOAT_EQ(form->FishRunTimer(), left);
    // The reel is a rate per second. At level 3 without clicks, one step takes 82.5 x kStep off
    // the fish's power.
    EXPECT_NEAR(power - form->CurFishPower(), FishingPanel::ReelOf(3, 0) * FishingPanel::kStep, 1e-3);
}

TEST_F(FishingPanelTest, AFishGetsAwayAfterSevenSecondsOutsideTheArea) {
    // A strain of 0 against a centre of 90 keeps the fish outside the area from the first step.
    form->SetStateForTest(0, 90, true, 0, 0, 0);
    form->SetAreaTimersForTest(0, 1000);
    int steps = 0;
    // The limit of 1000 ends the loop even if the fish never gets away, so a broken timer fails
    // the test instead of hanging it.
    while (form->IsInFishing() && steps < 1000) {
        form->FishStep();
        ++steps;
    }
    EXPECT_FALSE(form->IsInFishing());
    // Seven seconds in 350 steps is 0.02 seconds a step. One step of leeway allows for rounding in
    // the timer's repeated subtraction.
    EXPECT_NEAR(steps, 350, 1);
    EXPECT_TRUE(player->Fishes().empty());
    EXPECT_FLOAT_EQ(form->CurLineDura(), 0);
}

TEST_F(FishingPanelTest, AFullLakePearlUsesNoBait) {
    // SetUp gives the player no pearl itself, so one has to be there by the time the form is open.
    ASSERT_TRUE(player->LakePearl());
    auto row = ConfigDataMgr::GetFishDataById(1);
    for (int i = 0; i < player->LakePearl()->Capacity(); ++i) {
        auto fish = std::make_shared<FishLogic>();
        fish->Init(*row);
        player->GetFish(fish, false, false);
    }
    const int bait = form->CurBaitCount();
    // The quality is chosen before the cast, as in the banner test, where the same two calls do
    // spend a bait. Here the full pearl is what stops the cast.
    form->SetQua();
    form->StartFishing();
    EXPECT_FALSE(form->IsInFishing());
    EXPECT_EQ(form->CurBaitCount(), bait);
    EXPECT_EQ(toasts.Count(), 1);
}

// Gives null when there is no UI, no such form, or one that is not open, so callers can test for a
// visible banner with one check.
SpeedUpPanel* Banner() {
    auto* banner = CoreHotFix::UI ? CoreHotFix::UI->Get<SpeedUpPanel>() : nullptr;
    return banner && banner->IsOpen() ? banner : nullptr;
}

TEST_F(FishingPanelTest, TheLastBaitOpensTheBaitBannerWhoseVideoFailsAtOnceAndTheNextCastClosesIt) {
    // Only the last bait brings the banner.
    for (int bait : {3, 2, 0}) {
        SCOPED_TRACE(bait);
        form->SetBaitCountForTest(bait);
        form->JudgeBaitCountAD();
        Frames(2);
        EXPECT_FALSE(Banner());
    }
    form->SetBaitCountForTest(1);
    form->JudgeBaitCountAD();
    Frames(2);
    SpeedUpPanel* banner = Banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(SpeedUpPanel::curAdType, ADType::BaitCount);
    EXPECT_TRUE(ADMgr::Instance()->IsShowSpeedUpAd());
    // A tap opens the box; on desktop its video fails at once with the banner's toast and grants nothing.
    banner->ShowClick();
    EXPECT_TRUE(banner->BoxShown());
    EXPECT_TRUE(TimePaused());
    // Offline the box says so; online the video fails at once; either way no bait is given.
    struct Case {
        bool online;
        const char* toast;
    };
    for (const Case& c : {Case{false, SpeedUpPanel::kNoNetworkKey}, Case{true, SpeedUpPanel::kFailedKey}}) {
        SCOPED_TRACE(c.toast);
        NetworkTime::GetInstance()->SetHasInternet(c.online);
        // Emptied each round, so the single toast checked below belongs to this click.
        toasts.clear();
        banner->ConfirmAdClick();
        Frames(2);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts.back().info, GameText::GS(c.toast));
        EXPECT_EQ(form->CurBaitCount(), 1);
        // The same pointer means that the banner stayed open and was not closed and opened anew.
        ASSERT_EQ(Banner(), banner) << "the offer stays after a failed video";
    }
    // The network state lives in a singleton, so it is set back to offline before the test goes
    // on.
    NetworkTime::GetInstance()->SetHasInternet(false);
    // The last cast closes the banner; the fishing's paused time stays paused.
    form->SetQua();
    form->StartFishing();
    Frames(2);
    EXPECT_EQ(form->CurBaitCount(), 0);
    EXPECT_FALSE(Banner());
    EXPECT_FALSE(ADMgr::Instance()->IsShowSpeedUpAd());
    EXPECT_TRUE(TimePaused());
}

TEST_F(FishingPanelTest, AWatchedBaitVideoRefillsTheBait) {
    form->SetBaitCountForTest(1);
    form->JudgeBaitCountAD();
    Frames(2);
    SpeedUpPanel* banner = Banner();
    ASSERT_TRUE(banner);
    // Unlike ConfirmAdClick, which asks for a video and grants nothing here, this call grants the
    // reward.
    banner->ConfirmClick();
    // The bait is set to the pearl's count, not added to the one that was left.
    EXPECT_EQ(form->CurBaitCount(), player->LakePearl()->BaitCount());
    // Without this, a pearl with a bait count of 1 would pass even if nothing had been refilled.
    EXPECT_GT(form->CurBaitCount(), 1);
}

}  // namespace
}  // namespace dialog_tests
