/*
 * Plays small event graphs and checks what the player would be offered on the way. A TestGraph is
 * read into an Event, and Trigger then sends tips or a button request through the UI, where the
 * fixture records them. A test moves the run on by calling a recorded option's click action or the
 * item's unused action, and reads the returned task to see whether the run is over. Conditions and
 * results leave their trace in the shared log of events_test::calls(), so SetUp clears it. The
 * last test calls the interval condition alone, against the current player's life time.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/TipPara.h"
#include "game/events/Event.h"
#include "game/events/EventItemLogic.h"
#include "game/events/RandEventConditionBase.h"
#include "game/events/RandEventMgr.h"
#include "game/events/SpawnEventBtnPara.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/events/TestGraphs.h"
#include "tests/game/events/TestVocabulary.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Halvoran;
using events_test::Flag;
using events_test::TestGraph;
using events_test::TestNode;
using Halvoran::NodeEditor::Event;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

// A run of the test's graphs with the UI messages it sends recorded: choice tips and toasts, and the
// timed button requests, whose success action runs while `slotFree` is set.
class EventRunTest : public game_test_support::GameTest {
protected:
    // The framework globals are reset before the UI is made and its receivers are added, so a test
    // starts from its own set-up and not from what an earlier one left behind.
    void SetUp() override {
        GameTest::SetUp();
        form_test_support::ResetFrameworkGlobals();
        events_test::RegisterVocabulary();
        events_test::calls().Clear();
        ui = form_test_support::MakeUi();
        IGameMgr::Install(&gameMgr);
        tips.Listen({"TipPanelShowTip"}, ui.get());
        ui->RegisterUIMessageReceiver("MainWndCreateBtnEvent",
                                      HotFix::UI::MessageReceiver([this](const std::any& p) {
                                          // The pointer form of any_cast gives null for a payload
                                          // of another type, which is then ignored instead of
                                          // throwing.
                                          auto* request = std::any_cast<SpawnEventBtnPara>(&p);
                                          if (!request) return;
                                          // Recorded before slotFree is looked at, so a dropped
                                          // request still counts in requests.
                                          requests.push_back(*request);
                                          // The first call fetches the action and the second runs
                                          // it. An empty action is skipped.
                                          if (slotFree && request->SuccessAc()) request->SuccessAc()();
                                      }));
        // An entry that names no picture of its own still has to show an icon, so the lookup needs
        // a sprite to find.
        ResMgr::Instance()->SpriteDic()["ShiJianTuPian_0"] =
            engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2));
        // The interval condition is given no player and works from the life time of the current
        // one, so one must be set.
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
    }
    // Recorded tips and requests hold item logics and callbacks, so they are let go before the UI
    // and the globals. The base class goes last, the reverse of SetUp.
    void TearDown() override {
        tips.clear();
        requests.clear();
        ui.reset();
        form_test_support::ResetFrameworkGlobals();
        GameTest::TearDown();
    }

    // Returns copies in the order sent. The vector is a temporary in calls such as
    // Choices()[0].logic, so a test copies the logic out if later statements need it.
    std::vector<TipPara> Choices() const {
        std::vector<TipPara> found;
        for (auto& t : tips)
            if (t.type == TipType::Choose) found.push_back(t);
        return found;
    }
    static std::vector<std::string> Texts(const EventItemLogic& item) {
        std::vector<std::string> texts;
        for (auto& o : item.OptionParas()) texts.push_back(o.info);
        return texts;
    }

    std::shared_ptr<HotFix::UI::UIComponent> ui;
    // SetUp installs this by address, so it has to be a member that lasts as long as the test.
    BasicGameMgr gameMgr;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<TipPara> tips;
    std::vector<SpawnEventBtnPara> requests;
    bool slotFree = true;
};

TEST_F(EventRunTest, OffersOneOptionPerTitleAndRecordsTheChildrenThatFallDueLater) {
    TestGraph g;
    // A node gives its title, kind, conditions, results and years to wait. Its place in this list
    // is the number that links and NodeGuid use.
    g.nodes = {{"root"},
               {"Same", "Normal", {Flag(true)}},
               {"Same", "Normal", {Flag(true)}},
               {"same", "Normal", {Flag(true)}},
               {"later", "AfterTrigger", {Flag(false)}, {}, 3},
               {"now", "AfterTrigger", {Flag(true)}, {}, 0},
               {"until", "UntilTrigger", {Flag(false)}},
               {"never", "Normal", {Flag(false)}}};
    g.links = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}};
    auto event = Event::Create(g.Read());
    // Seven children give three groups: nodes 1 and 2 share "Same", 3 stands alone as "same", and
    // 5 is "now". Node 4 has 3 years to wait and node 6 fails its condition, so both are recorded
    // for later, while node 7 is dropped.
    auto groups = event->CalcAvailableNode(*event->Asset()->SmartView()->GetEntryEventNode());
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].first, "Same");
    EXPECT_EQ(groups[0].second.size(), 2u) << "one option drawn between the two";
    EXPECT_EQ(groups[1].first, "same") << "titles differing in case are two options";
    EXPECT_EQ(groups[2].first, "now") << "an after-node of 0 years is offered like any other";
    ASSERT_EQ(event->AfterNodeIds().size(), 1u);
    EXPECT_EQ(event->AfterNodeIds()[0].NodeId, TestGraph::NodeGuid(4));
    EXPECT_EQ(event->AfterNodeIds()[0].RequireYear, 3);
    EXPECT_EQ(event->AfterNodeIds()[0].ViewId, g.guid);
    ASSERT_EQ(event->UntilNodeIds().size(), 1u) << "the failing normal node is dropped";
    EXPECT_EQ(event->UntilNodeIds()[0].NodeId, TestGraph::NodeGuid(6));
    // Nodes 6 and 7 each log one "Flag false". Had node 4 been evaluated too, the count would be
    // 3.
    int falseFlags = 0;
    for (auto& line : events_test::calls().log) falseFlags += line == "Flag false";
    EXPECT_EQ(falseFlags, 2) << "the after-node's condition is never evaluated";
}

TEST_F(EventRunTest, AChainShowsNodeAfterNodeAndEndsAtANodeWithoutOptions) {
    TestGraph g;
    g.nodes = {{"山间偶遇"},
               {"上前", "Normal", {}, {events_test::Record(1)}},
               {"道别", "Normal", {}, {events_test::Record(2)}},
               {"离开"}};
    // Node 0 offers 1 and 3, and node 1 leads on to 2. Nodes 2 and 3 have no children.
    g.links = {{0, 1}, {1, 2}, {0, 3}};
    auto event = Event::Create(g.Read());
    ASSERT_TRUE(event->IsValid());
    ASSERT_TRUE(event->CheckEntry());
    auto run = event->Trigger();
    ASSERT_EQ(Choices().size(), 1u);
    auto first = Choices()[0].logic;
    EXPECT_EQ(first->Name(), "山间偶遇");
    EXPECT_EQ(first->Description(), "山间偶遇 text");
    EXPECT_NE(first->Icon(), nullptr) << "an entry without its own picture shows the common one";
    EXPECT_EQ(Texts(*first), (std::vector<std::string>{"上前", "离开"}));
    // isLast follows from the links: the first option has node 2 below it, the second has nothing.
    EXPECT_FALSE(first->OptionParas()[0].isLast);
    EXPECT_TRUE(first->OptionParas()[1].isLast);
    EXPECT_TRUE(Event::ShownGraphs().count(g.guid));

    // Calling the action stands for pressing the button. It runs as far as the next tip before it
    // returns, so no frames are needed here.
    auto choice = first->OptionParas()[0].clickAction();
    ASSERT_EQ(Choices().size(), 2u) << "the chosen node is shown in turn";
    auto second = Choices()[1].logic;
    EXPECT_EQ(second->Description(), "上前 text");
    EXPECT_EQ(Texts(*second), (std::vector<std::string>{"道别"}));
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FALSE(choice.IsCompleted()) << "a choice ends with the chain below it";

    // Node 2 is a leaf, so this one choice completes the whole stack of waiting tasks: itself, the
    // choice above it and the run.
    auto last = second->OptionParas()[0].clickAction();
    ASSERT_TRUE(last.IsCompleted());
    EXPECT_TRUE(last.Result());
    EXPECT_TRUE(choice.IsCompleted());
    EXPECT_TRUE(run.IsCompleted());
    // The leaf still gets its own tip, but with no options there is nothing to wait for.
    ASSERT_EQ(Choices().size(), 3u);
    EXPECT_TRUE(Choices()[2].logic->OptionParas().empty());
    EXPECT_EQ(events_test::calls().log, (std::vector<std::string>{"Record 1", "Record 2"}));
}

TEST_F(EventRunTest, AFailingChoiceIsLoggedAndFinishesTheShowThatOfferedIt) {
    TestGraph g;
    g.nodes = {{"root"}, {"bad", "Normal", {}, {events_test::FailResult()}}};
    g.links = {{0, 1}};
    auto event = Event::Create(g.Read());
    auto run = event->Trigger();
    ASSERT_EQ(Choices().size(), 1u);
    // Opened after Trigger, so the error it holds comes from the choice.
    engine::LogCapture log;
    auto choice = Choices()[0].logic->OptionParas()[0].clickAction();
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_FALSE(choice.Result()) << "the tip closes as after a last choice";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "result failed")) << log.Dump();
    // The failure stays inside the choice: the run that waited on it ends normally and is not
    // faulted.
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());
    EXPECT_EQ(Choices().size(), 1u) << "the failing node is not shown";
}

TEST_F(EventRunTest, ATitleWhosePlaceholdersDoNotFitFailsTheShow) {
    TestGraph g;
    // The title asks for argument 0, but nothing is supplied to fill it.
    g.nodes = {{"{0} meets you"}};
    auto event = Event::Create(g.Read());
    auto run = event->Trigger();
    // The error is kept in the returned task and does not escape from Trigger, so a caller has to
    // look at IsFaulted.
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_TRUE(Choices().empty());
    run.Forget();
}

TEST_F(EventRunTest, ATimedRootAsksForOneButtonAndEndsWhenTheButtonGoesUnused) {
    TestGraph g;
    // The interval is 10, the duration 5, the chance 1 and the advance 2.
    g.nodes = {{"灵泉", "IntervalTrigger", {events_test::Interval(10, 5, 1, 2)}}, {"前往"}};
    g.links = {{0, 1}};
    // Paused time and a set flag are put in place first, so the checks below can see that the run
    // changes both.
    gameMgr.ChangeTimeState(TimeState::Pause);
    RandEventMgr::Instance()->SetHasOccurEvent(true);
    auto run = Event::Create(g.Read())->Trigger();
    EXPECT_TRUE(Choices().empty()) << "no choice tip now";
    ASSERT_EQ(requests.size(), 1u);
    auto item = requests[0].Logic();
    ASSERT_TRUE(item->IntervalPara());
    EXPECT_EQ(item->IntervalPara()->Interval, 10);
    EXPECT_EQ(item->IntervalPara()->Advance, 2);
    ASSERT_EQ(tips.size(), 1u);
    // The 8 years are the interval of 10 less the advance of 2.
    EXPECT_EQ(tips[0].info, "灵泉还有8年将会开始");
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
    EXPECT_FALSE(RandEventMgr::Instance()->HasOccurEvent());
    EXPECT_EQ(Texts(*item), (std::vector<std::string>{"前往"})) << "the options wait on the button";
    // A few frames pass to show that the run waits for the button and not merely for the next
    // update.
    Frames(3);
    EXPECT_FALSE(run.IsCompleted());

    item->RunUnusedAction();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsFaulted());
}

TEST_F(EventRunTest, ATimedRootWithoutASlotOrWithoutItsIntervalEndsAtOnce) {
    TestGraph placed;
    placed.nodes = {{"灵泉", "IntervalTrigger", {events_test::Interval(10, 5, 1, 2)}}, {"前往"}};
    placed.links = {{0, 1}};
    slotFree = false;
    auto dropped = Event::Create(placed.Read())->Trigger();
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(tips.empty()) << "a dropped request announces nothing";
    EXPECT_TRUE(dropped.IsCompleted());

    slotFree = true;
    // Same graph and kind of root, but with the conditions emptied, so there is no interval to
    // read.
    TestGraph bare = placed;
    bare.nodes[0].conditions = nlohmann::json::array();
    engine::LogCapture log;
    auto run = Event::Create(bare.Read())->Trigger();
    // The one request is still that of the first run; this run added none.
    EXPECT_EQ(requests.size(), 1u) << "no button without an interval";
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no interval condition")) << log.Dump();
}

TEST_F(EventRunTest, TheIntervalConditionHoldsOncePerCycleAtItsStartYear) {
    NodeEditor::RandEventConditionBase condition;
    // With these numbers a cycle lasts 10 + 5 = 15 years and starts at year 10 - 2 = 8, so the
    // condition holds at 8, 23 and 38. A chance of 1 takes luck out of the result.
    const NodeEditor::IntervalTriggerPara para{10, 5, 1, 2};
    // 8.3 counts as year 8, so a part of a year does not matter.
    for (double t : {8.0, 23.0, 38.0, 8.3}) {
        player->SetTotalLifeTime(t);
        EXPECT_TRUE(condition.IntervalTrigger(para)) << t;
    }
    // 7 and 9 are the neighbours of a start year, and 22.4 shows that a year is not rounded up to
    // 23.
    for (double t : {0.0, 7.0, 9.0, 15.0, 22.4}) {
        player->SetTotalLifeTime(t);
        EXPECT_FALSE(condition.IntervalTrigger(para)) << t;
    }
    player->SetTotalLifeTime(8);
    EXPECT_FALSE(condition.IntervalTrigger({10, 5, 0, 2})) << "with no chance";
}

}  // namespace
