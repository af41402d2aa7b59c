// Analytics events: the names each event type sends with the player's progress, the cultivation-art
// funnel, the start-up's end-of-loading step, and the desktop bridge's log line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/CenterHotFixComponent.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/platform/CorvaneMarketsManager.h"
#include "game/platform/IStoreBridge.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace {

using CorvaneMarkets::Runtime::Market::CorvaneMarketsManager;
using Halvoran::EventLogType;
using Halvoran::GameMgr;
using Halvoran::PlayerLogic;

struct Sent {
    std::string name;
    int count;
    // Lets whole vectors be compared, so a wrong count fails a test just as a wrong name does.
    bool operator==(const Sent&) const = default;
};

// The manager takes ownership of the bridge, so the events are written to a list that belongs to
// the fixture and can be read there.
class RecordingBridge : public CorvaneMarkets::Runtime::Market::IStoreBridge {
public:
    explicit RecordingBridge(std::vector<Sent>& out) : out_(out) {}
    void EventLog(const std::string& eventName, int count) override { out_.push_back({eventName, count}); }

private:
    // A reference, so the list must outlive the bridge. TearDown removes the bridge while the list
    // still exists.
    std::vector<Sent>& out_;
};

class AnalyticsEventsTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // From here on, events sent through the manager land in the fixture's list instead of the
        // log.
        CorvaneMarketsManager::Instance().SetBridge(std::make_unique<RecordingBridge>(sent));
        player = std::make_shared<PlayerLogic>();
        // The event names are built from the current player's progress, so the tests change this
        // object and then send an event.
        PlayerLogic::SetCurrent(player);
    }
    void TearDown() override {
        // The manager is a singleton and outlives the fixture; a bridge left in it would keep
        // writing to a destroyed list.
        CorvaneMarketsManager::Instance().SetBridge(nullptr);
        GameTest::TearDown();
    }
    // Drops the counts, for the tests that check only which names were sent and in what order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& s : sent) names.push_back(s.name);
        return names;
    }

    std::vector<Sent> sent;
    std::shared_ptr<PlayerLogic> player;
};

TEST_F(AnalyticsEventsTest, EachTypeSendsItsNameOnceWithTheCloudLevelWhereTheNameHasOne) {
    struct Case {
        EventLogType type;
        int cloudLv;
        const char* name;  // nullptr: nothing is sent
    };
    // UpCloudLv uses the level as it is, so 3 gives "Stage3_1_st". ReBorn counts from one, so 3
    // gives "D4_st" and 0 gives "D1_st". A value outside the listed types, such as 99, must send
    // nothing, just like None.
    const Case cases[] = {
        {EventLogType::UpCloudLv, 3, "Stage3_1_st"}, {EventLogType::CloudLv9, 8, "Stage9_1_st"},
        {EventLogType::ReBorn, 3, "D4_st"},          {EventLogType::ReBorn, 0, "D1_st"},
        {EventLogType::OpenSectPage, 0, "Zm_click"}, {EventLogType::OpenAuctionPage, 0, "Pm_click"},
        {EventLogType::OpenRoamPage, 0, "Yy_click"}, {EventLogType::OpenSacrificePage, 0, "Xj_click"},
        {EventLogType::AdClick, 0, "ad_click"},      {EventLogType::AdST, 0, "ad_st"},
        {EventLogType::AdSuc, 0, "ad_suc"},          {EventLogType::LoadingSt, 0, "loading_st"},
        {EventLogType::LoadingFi, 0, "loading_fi"},  {EventLogType::GuideSt, 0, "guide_st"},
        {EventLogType::GuideFi, 0, "guide_fi"},      {EventLogType::None, 0, nullptr},
        {static_cast<EventLogType>(99), 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The list is shared by the cases; without this, an event from the previous case would
        // count against this one.
        sent.clear();
        player->SetCloudLv(c.cloudLv);
        GameMgr::EventLogByEventType(c.type);
        if (c.name)
            EXPECT_EQ(sent, (std::vector<Sent>{{c.name, 1}}));
        else
            EXPECT_TRUE(sent.empty());
    }
}

TEST_F(AnalyticsEventsTest, LearningAnArtReportsOnlyTheLimitsThatMarkAStage) {
    struct Case {
        int cloudLv;
        int maxCount;
        bool hasLearnt;
        const char* name;
    };
    // The stage in the name is the level plus one, followed by a number for the limit. Level 0
    // reports limits 2 and 3 but not 1; level 2 reports limit 1 as "Stage3_0_st" but not limit 2.
    // The last row repeats a reporting pair with no art learnt and must stay silent.
    const Case cases[] = {
        {0, 1, true, nullptr},       {0, 2, true, "Stage1_2_st"}, {0, 3, true, "Stage1_3_st"},
        {2, 1, true, "Stage3_0_st"}, {2, 2, true, nullptr},       {0, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cloudLv) + "/" + std::to_string(c.maxCount));
        sent.clear();
        // Level, limit and learnt arts are all set again, because the player object is shared by
        // the cases.
        player->SetCloudLv(c.cloudLv);
        player->SetLearnXinfaMaxCount(c.maxCount);
        player->LearntXinfas().clear();
        // A null entry is enough: the event depends on whether the list has entries, and must not
        // look inside them.
        if (c.hasLearnt) player->LearntXinfas().push_back(nullptr);
        GameMgr::EventLogByEventType(EventLogType::LearnXinfa);
        if (c.name)
            EXPECT_EQ(Names(), std::vector<std::string>{c.name});
        else
            EXPECT_TRUE(sent.empty());
    }
}

TEST_F(AnalyticsEventsTest, NoPlayerSendsTheCloudLevelZeroNamesAndNoArtFunnel) {
    // With no current player the level counts as 0, which gives "Stage0_1_st". The single expected
    // name also shows that the second event sent nothing.
    PlayerLogic::SetCurrent(nullptr);
    GameMgr::EventLogByEventType(EventLogType::UpCloudLv);
    GameMgr::EventLogByEventType(EventLogType::LearnXinfa);
    EXPECT_EQ(Names(), std::vector<std::string>{"Stage0_1_st"});
}

// The lower layers name the type itself now (a rebirth's event is checked with the death); the start-up
// sequence reports the end of loading through its step.
TEST_F(AnalyticsEventsTest, TheStartUpReportsTheEndOfLoadingUnderItsName) {
    // Has to run before the steps are read, since the step tested here is installed by it.
    GameMgr::RegisterStartUp();
    const auto& steps = Halvoran::CenterHotFixComponent::InstalledSteps();
    // Stops the test here if the step is empty, as calling an empty function would throw.
    ASSERT_TRUE(steps.reportLoadingFinished);
    steps.reportLoadingFinished();
    EXPECT_EQ(sent, (std::vector<Sent>{{"loading_fi", 1}}));
}

TEST_F(AnalyticsEventsTest, TheDesktopBridgeWritesEachEventToTheLog) {
    // Takes out the recording bridge from SetUp, so the event goes to the desktop one. The capture
    // starts afterwards and sees just the line written for this event.
    CorvaneMarketsManager::Instance().SetBridge(nullptr);
    engine::LogCapture log;
    // This call takes the finished name and count, with no event type to translate.
    GameMgr::EventLogHelp("guide_st", 1);
    EXPECT_TRUE(log.Contains("EventLog guide_st 1"));
}

}  // namespace
