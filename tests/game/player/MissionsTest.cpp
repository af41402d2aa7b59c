/*
 * Checks the missions of a life: the count-down to the next offer, the workers tied to running
 * missions and what a save keeps. Normal and sect missions have their own id lists and start
 * times, chosen by the flag passed to AddMission, DoMission and RemoveMission, while both draw on
 * one worker count. What the mission window would be told is read from recorded messages, counted
 * with Posted, and the count-down is also followed through a listener on the player's event.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/save/SaveGraph.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/player/LifeTestFixture.h"

namespace Halvoran {
namespace {

using ::LifeTest;

namespace HotFix = Corvane::Framework::Runtime::HotFix;

class MissionsTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        player = MakeCurrentPlayer();
        messages.Listen(
            {"MissionWndRefreshMission", "MissionWndRefreshCanDoTip", "MissionWndRefreshCanDoNum"});
        player->OnRefreshTime.AddListener([this] { ++refreshEvents; });
    }

    int refreshEvents = 0;
    std::shared_ptr<PlayerLogic> player;
};

// An offer is renewed once less than 1 second is left: 1.5 - 1 = 0.5 renews and goes back to 600,
// while 2 - 1 = 1 stays. Time beyond the count-down is dropped, so 600 - 800 starts again at a
// full 600, and a million seconds still renew only once. NeedRefreshMission is set only when the
// renewal happens during a load.
TEST_F(MissionsTest, RefreshPlayerTimeRenewsTheOfferAtMostOncePerCall) {
    struct Case {
        const char* name;
        float start;
        float time;
        bool isLoad;
        float left;
        int renewals;
        bool needRefresh;
        int events;
    };
    const std::vector<Case> cases = {
        {"one second off a fresh count-down", 600, 1, false, 599, 0, false, 1},
        {"1.5 less 1 leaves 0.5: renewed", 1.5f, 1, false, 600, 1, false, 2},
        {"exactly 1 left is not yet due", 2, 1, false, 1, 0, false, 1},
        {"400 offline years pass 800 seconds: renewed once", 600, 800, true, 600, 1, true, 2},
        {"a huge catch-up still renews once", 600, 1e6f, true, 600, 1, true, 2},
    };
    for (const Case& c : cases) {
        messages.Clear();
        refreshEvents = 0;
        player->SetNeedRefreshMission(false);
        player->SetCurRefreshMissionTime(c.start);
        // Zeroed again because setting the start time may raise the event too. What remains is one
        // event for the count-down and a second one when the offer is renewed.
        refreshEvents = 0;
        player->RefreshPlayerTime(c.time, c.isLoad);
        EXPECT_FLOAT_EQ(player->CurRefreshMissionTime(), c.left) << c.name;
        EXPECT_EQ(Posted("MissionWndRefreshMission"), c.renewals) << c.name;
        EXPECT_EQ(player->NeedRefreshMission(), c.needRefresh) << c.name;
        EXPECT_EQ(refreshEvents, c.events) << c.name;
    }
}

TEST_F(MissionsTest, DoMissionTwiceTakesWorkersTwiceAndKeepsTheFirstStart) {
    player->DoMission(7, true, 2);
    const engine::DateTime first = player->DoingMission()[7];
    // The start is moved back by 100 seconds so that it differs clearly from the present. If the
    // second call wrote a new start, the ticks below would not match.
    player->DoingMission()[7] = first.AddSeconds(-100);
    player->DoMission(7, true, 2);
    // Workers are added on each call, 2 + 2 = 4, although the id has only one entry in the map.
    EXPECT_EQ(player->CurDoingMissionCount(), 4);
    EXPECT_EQ(player->DoingMission().size(), 1u);
    EXPECT_EQ(player->DoingMission()[7].Ticks(), first.AddSeconds(-100).Ticks());
    EXPECT_TRUE(player->DoingSectMission().empty());
    EXPECT_EQ(Posted("MissionWndRefreshCanDoTip"), 2);
    EXPECT_EQ(Posted("MissionWndRefreshCanDoNum"), 2);
}

TEST_F(MissionsTest, RemoveMissionFreesWorkersAndDropsTheIdFromItsOwnKindOnly) {
    player->AddMission(3, true);
    // Id 3 is used in both kinds on purpose: removing the normal one must leave the sect mission
    // of the same id listed and running. Of 1 + 2 workers only the 1 is freed, which leaves 2.
    player->AddMission(3, false);
    player->AddMission(4, true);
    player->DoMission(3, true, 1);
    player->DoMission(3, false, 2);
    player->RemoveMission(3, true, 1);
    EXPECT_EQ(player->CurDoingMissionCount(), 2);
    EXPECT_FALSE(player->DoingMission().contains(3));
    EXPECT_TRUE(player->DoingSectMission().contains(3));
    EXPECT_EQ(player->CurNormalMissionIds(), (std::vector<int32_t>{4}));
    EXPECT_EQ(player->CurSectMissionIds(), (std::vector<int32_t>{3}));
}

TEST_F(MissionsTest, MissionCanDoAddsTheAccountsExtraWorkers) {
    int raised = 0;
    player->OnMissionCanDo.AddListener([&] { ++raised; });
    GeneralInfoLogic::Instance()->SetExtraMisCanDoCount(1);
    // The life's own 2 and the account's 1 make 3, and then 4 + 1 = 5. The extra is added on
    // reading, so the setter stores just the life's share, and only that setter raises the event.
    EXPECT_EQ(player->MissionCanDo(), 3);
    player->SetMissionCanDo(4);
    EXPECT_EQ(player->MissionCanDo(), 5);
    EXPECT_EQ(raised, 1);
    // Put back, so the extra worker does not show up in other tests that read MissionCanDo.
    GeneralInfoLogic::Instance()->SetExtraMisCanDoCount(0);
}

TEST_F(MissionsTest, RefreshCurDoingMissionCountCountsNothingForUnknownIds) {
    player->DoMission(99991, true, 3);
    player->DoMission(99992, false, 2);
    // The two calls above booked 3 + 2 = 5 workers. The recount takes the workers from the mission
    // rows instead, and ids without a row add nothing.
    player->RefreshCurDoingMissionCount();
    EXPECT_EQ(player->CurDoingMissionCount(), 0);
}

TEST_F(MissionsTest, LoadMissionAsksTheWindowToRebuildItsOffer) {
    player->LoadMission();
    EXPECT_TRUE(player->NeedLoadMission());
}

TEST_F(MissionsTest, TheMissionStateSurvivesASave) {
    player->SetCurDoingMissionCount(3);
    player->SetSectMissionReserve(5);
    player->SetMissionCanDo(4);
    player->AddMission(11, true);
    player->AddMission(12, false);
    // Starting this mission adds one worker to the 3 set above, so the copy is expected to hold 4.
    player->DoMission(12, false, 1);
    player->SetCurRefreshMissionTime(42.5f);
    player->SetNeedRefreshMission(true);
    player->LoadMission();
    std::string error;
    // The copy is made through the save graph, so each check below fails if its field is not
    // saved. On failure the reason is in error.
    auto back = engine::save::DeepCopy(player, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->CurDoingMissionCount(), 4);
    EXPECT_EQ(back->SectMissionReserve(), 5);
    EXPECT_EQ(back->MissionCanDo(), 4);
    EXPECT_EQ(back->CurNormalMissionIds(), (std::vector<int32_t>{11}));
    EXPECT_EQ(back->CurSectMissionIds(), (std::vector<int32_t>{12}));
    EXPECT_TRUE(back->DoingSectMission().contains(12));
    EXPECT_FLOAT_EQ(back->CurRefreshMissionTime(), 42.5f);
    EXPECT_TRUE(back->NeedRefreshMission());
    EXPECT_TRUE(back->NeedLoadMission());
}

}  // namespace
}  // namespace Halvoran
