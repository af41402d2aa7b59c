/*
 * Plays random events from start to end over a small database of event graphs built in the test.
 * The graph helpers and Library write the JSON, SetUp ships and loads it, and a test then starts
 * an event or lets years pass on the manager. What the player would see arrives as choice tips,
 * which a message spy collects in order; ChooseFirst answers the newest one and so moves the event
 * on. Pending nodes are kept on the player, so the current life has to be set before the manager's
 * Init. Manager and resource loader are singletons, which is why the fixture resets the shared
 * state around each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/save/SaveGraph.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/TipPara.h"
#include "game/events/ChooseTip.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventOption.h"
#include "game/events/EventRuntime.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/framework/resources/ResMgrTestSupport.h"
#include "tests/game/events/TestGraphs.h"
#include "tests/game/events/TestVocabulary.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/MessageSpy.h"

namespace {

using namespace Halvoran;
using events_test::Flag;
using events_test::TestGraph;
using NodeEditor::EventType;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

const char* kMeet = "11111111-0000-4000-8000-000000000001";
// The library row with this GUID points to the file of the meeting graph, whose own GUID is kMeet.
const char* kFriends = "11111111-0000-4000-8000-000000000002";
const char* kPending = "11111111-0000-4000-8000-000000000003";
const char* kClosed = "11111111-0000-4000-8000-000000000004";
const char* kWaiting = "11111111-0000-4000-8000-000000000005";
const char* kChain = "11111111-0000-4000-8000-000000000006";
// Ends in hex letters, unlike the others, so Digits changes its case as well as removing the
// hyphens.
const char* kBare = "11111111-0000-4000-8000-0000000000ab";

// An identifier as some tables write it: the 32 digits alone, in capitals.
std::string Digits(std::string guid) {
    // The argument is a copy, so the caller's identifier keeps its hyphens.
    std::erase(guid, '-');
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : guid) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return guid;
}

// The smallest event that can be played: links are pairs of indices into nodes, so {0, 1} makes
// the second node the one option of the first. Playing it through gives two choice tips, one for
// each node.
TestGraph Meet() {
    TestGraph g;
    g.guid = kMeet;
    g.nodes = {{"偶遇"}, {"告辞"}};
    g.links = {{0, 1}};
    return g;
}

// An ending option, a node due three years later and one that waits for a condition that never holds.
TestGraph Pending() {
    TestGraph g;
    g.guid = kPending;
    g.nodes = {
        {"约定"}, {"告辞"}, {"三年之约", "AfterTrigger", {}, {}, 3}, {"等候", "UntilTrigger", {Flag(false)}}};
    // Only node 1 is offered as a choice. Nodes 2 and 3 hang on the same start but go to the
    // player's after and until lists.
    g.links = {{0, 1}, {0, 2}, {0, 3}};
    return g;
}

// A node due the next year whose own choice keeps its show waiting.
TestGraph Waiting() {
    TestGraph g;
    g.guid = kWaiting;
    g.nodes = {{"来信"}, {"收下"}, {"次年", "AfterTrigger", {}, {}, 1}, {"回信"}};
    // The link {2, 3} gives the delayed node an ordinary follower, so when it fires it asks for a
    // choice instead of ending by itself.
    g.links = {{0, 1}, {0, 2}, {2, 3}};
    return g;
}

// A node due the next year that leaves a node of its own for the year after.
TestGraph Chain() {
    TestGraph g;
    g.guid = kChain;
    g.nodes = {
        {"旧约"}, {"告辞"}, {"次年", "AfterTrigger", {}, {}, 1}, {"再一年", "AfterTrigger", {}, {}, 1}};
    // Nodes 2 and 3 each wait one year, the second counted from when the first fires. Played out,
    // the event thus needs two yearly passes.
    g.links = {{0, 1}, {0, 2}, {2, 3}};
    return g;
}

// The chain again under its own GUID, which its library row names by the digits alone.
TestGraph Bare() {
    TestGraph g = Chain();
    g.guid = kBare;
    return g;
}

// The condition of the first node never holds, so a start of this graph finds nothing to show. It
// stands for an event that loads but cannot run.
TestGraph Closed() {
    TestGraph g;
    g.guid = kClosed;
    g.nodes = {{"闭门", "Normal", {Flag(false)}}, {"告辞"}};
    g.links = {{0, 1}};
    return g;
}

// Writes one library as a member of the database's JSON object; the caller sets the commas between
// libraries. Library("Empty", {}) gives a library with that name and an empty asset list. Nothing
// is escaped, so keys, GUIDs and file names must not contain quotes or backslashes.
std::string Library(const std::string& key, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string list;
    for (auto& [guid, file] : entries)
        list += std::string(list.empty() ? "" : ",") + R"({"Guid": ")" + guid + R"(", "Asset": {"Key": ")" +
                file + R"("}})";
    return "\"" + key + R"(": {"Name": ")" + key + R"(", "EventNodeViewAssets": [)" + list + "]}";
}

// The manager over a shipped database of the test's graphs, a living player, the UI messages recorded.
class RandEventMgrTest : public res_test::ResContentTest {
protected:
    // Order matters: the vocabulary and the runtime are in place before the events load, and the
    // spy listens on the UI before NewLife starts the manager. If an ASSERT fails here, the test
    // body is skipped but TearDown still runs.
    void SetUp() override {
        ResContentTest::SetUp();
        form_test_support::ResetFrameworkGlobals();
        events_test::RegisterVocabulary();
        events_test::calls().Clear();
        ResMgr::SetEventRuntime(&runtime);
        std::string db = "{\"Values\": {" + Library("Normal", {{kMeet, "events/meet"}}) + "," +
                         Library("NormalFriends", {{kFriends, "events/meet"}}) + "," +
                         Library("Pending", {{kPending, "events/pending"}}) + "," +
                         Library("Waiting", {{kWaiting, "events/waiting"}}) + "," +
                         Library("Chain", {{kChain, "events/chain"}}) + "," +
                         Library("Bare", {{Digits(kBare), "events/bare"}}) + "," +
                         Library("Closed", {{kClosed, "events/closed"}}) + "," + Library("Empty", {}) + "}}";
        Ship({{"events/db", "Json", "events/db.json", db, {"Event", "ChineseTraditional"}},
              {"events/meet", "Json", "events/meet.json", Meet().Json(), {"Event"}},
              {"events/pending", "Json", "events/pending.json", Pending().Json(), {"Event"}},
              {"events/waiting", "Json", "events/waiting.json", Waiting().Json(), {"Event"}},
              {"events/chain", "Json", "events/chain.json", Chain().Json(), {"Event"}},
              {"events/bare", "Json", "events/bare.json", Bare().Json(), {"Event"}},
              {"events/closed", "Json", "events/closed.json", Closed().Json(), {"Event"}}});
        // Loading is asynchronous, so frames are pumped until it has completed; without this the
        // first start could find no libraries.
        auto load = ResMgr::Instance()->LoadEvent();
        ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
        // A blank 2 by 2 picture under this name stands in for the event art, which the test does
        // not ship.
        ResMgr::Instance()->SpriteDic()["ShiJianTuPian_0"] =
            engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2));
        ui = form_test_support::MakeUi();
        IGameMgr::Install(&gameMgr);
        tips.Listen({"TipPanelShowTip"}, ui.get());
        NewLife();
    }
    // The spy lets go before the UI it listened on is dropped. The runtime is a member of the
    // fixture, so the loader's pointer to it is cleared before the fixture dies.
    void TearDown() override {
        tips.Clear();
        game_test_support::ResetGlobals();
        ui.reset();
        ResMgr::SetEventRuntime(nullptr);
        form_test_support::ResetFrameworkGlobals();
        ResContentTest::TearDown();
    }

    // The player becomes current before Init, as the manager works on the pending nodes of the
    // current life. The lifetime must be above zero, since no event starts for the dead. Tests
    // also call this midway to begin another life on the same manager.
    void NewLife() {
        player = std::make_shared<PlayerLogic>();
        player->SetLifeTime(200);
        PlayerLogic::SetCurrent(player);
        mgr()->Init();
    }
    static RandEventMgr* mgr() { return RandEventMgr::Instance(); }
    // Picks the first option of the newest choice through a button of the choice tip, so that only a
    // last choice releases the event, as in play, and lets the chain finish.
    void ChooseFirst() {
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on, so it
        // checks the resulting number of choices itself.
        ASSERT_FALSE(Choices().empty());
        auto item = Choices().back();
        ASSERT_FALSE(item->OptionParas().empty());
        // A new tip each time: a last choice hides the tip, and the next event shows it again.
        auto* tip = engine::GameObject::Create("ChooseTip")->AddComponent<ChooseTip>();
        auto* button = engine::GameObject::Create("EventOption")->AddComponent<EventOption>();
        button->Init(tip, item->OptionParas()[0]);
        button->Choose();
        // The other buttons fade for half a second before the choice runs.
        Frames(40);
    }
    // The count is the total since the spy began, so it grows through a test: 1 for the first tip,
    // 2 after one choice. It waits for at least that many; tests that rule out extra tips run more
    // frames and compare the exact size.
    bool Settle(std::size_t count) {
        return PumpUntil([&] { return Choices().size() >= count; });
    }

    // The events of the choice tips shown, in order.
    std::vector<std::shared_ptr<EventItemLogic>> Choices() const {
        // Other kinds of tip also travel on the message, so they are filtered out here. The list
        // is built anew on each call.
        std::vector<std::shared_ptr<EventItemLogic>> choices;
        for (const TipPara& tip : tips)
            if (tip.type == TipType::Choose) choices.push_back(tip.logic);
        return choices;
    }

    // The loader is given the address of this member, so it has to outlive every event played in
    // the test.
    NodeEditor::EventRuntime runtime;
    std::shared_ptr<HotFix::UI::UIComponent> ui;
    BasicGameMgr gameMgr;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<TipPara> tips;
};

TEST_F(RandEventMgrTest, TheFirstNormalDrawComesOnTheHundredthYear) {
    // The countdown starts at 100, so 99 years bring it to 1 and nothing may show yet. The next
    // year brings the draw and a new wait of 50 to 99 years.
    for (int year = 0; year < 99; ++year) mgr()->RefreshEventTime();
    EXPECT_EQ(mgr()->NormalCd(), 1);
    Frames(5);
    EXPECT_TRUE(Choices().empty());
    mgr()->RefreshEventTime();
    EXPECT_GE(mgr()->NormalCd(), 50);
    EXPECT_LE(mgr()->NormalCd(), 99);
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(Choices()[0]->Name(), "偶遇");
}

// Two different blocks are tried one after the other: an event already showing, which gives a wait
// of exactly 50, and the switch that forbids events.
TEST_F(RandEventMgrTest, ADrawWhileAnEventShowsWaitsFiftyYears) {
    mgr()->SetHasOccurEvent(true);
    mgr()->SetNormalCd(0);
    EXPECT_EQ(mgr()->NormalCd(), 50);
    mgr()->SetHasOccurEvent(false);
    mgr()->SetDontTriggerEvent(true);
    // 0.5 already counts as run out, so the setter replaces it with a full new wait instead of
    // keeping it for another try next year.
    mgr()->SetNormalCd(0.5f);
    EXPECT_GE(mgr()->NormalCd(), 50) << "a blocked draw is not repeated";
    Frames(5);
    EXPECT_TRUE(Choices().empty());
}

TEST_F(RandEventMgrTest, TwoStartsInOneFrameShowOneEventAndTheSeenNormalEventIsRecorded) {
    // Both starts run before any frame passes. The first claims the flag at once, so the second
    // has to give up although no graph has loaded yet.
    mgr()->OccurEvent("Normal").Forget();
    mgr()->OccurEvent("Normal").Forget();
    EXPECT_TRUE(mgr()->HasOccurEvent()) << "claimed before the graph loads";
    ASSERT_TRUE(Settle(1));
    Frames(5);
    EXPECT_EQ(Choices().size(), 1u);
    EXPECT_EQ(player->OccuredNormalEventId(), (std::vector<std::string>{kMeet}));
    EXPECT_TRUE(mgr()->JudgeCanTriggerByType(EventType::BuyTrigger));
    ChooseFirst();
    ASSERT_EQ(Choices().size(), 2u) << "the chosen node's text";
    EXPECT_FALSE(mgr()->JudgeCanTriggerByType(EventType::BuyTrigger)) << "reset once the event has ended";

    // Every normal event has been seen now.
    mgr()->OccurEvent("Normal").Forget();
    // The Normal library holds one event and the player has it on record, so this start finds none
    // left and must release the flag again.
    Frames(5);
    EXPECT_EQ(Choices().size(), 2u);
    EXPECT_FALSE(mgr()->HasOccurEvent());
}

TEST_F(RandEventMgrTest, AStartThatShowsNothingGivesTheFlagBack) {
    // Three ways to end up with nothing: a graph whose first node is closed, a library without
    // entries and a key that does not exist. A flag left set would hold up later events.
    for (const char* key : {"Closed", "Empty", "NoSuchLibrary"}) {
        mgr()->OccurEvent(key).Forget();
        Frames(5);
        EXPECT_FALSE(mgr()->HasOccurEvent()) << key;
    }
    EXPECT_TRUE(Choices().empty());
    EXPECT_TRUE(mgr()->JudgeCanTriggerByType(EventType::BuyTrigger)) << "no cool-down without an event";
    player->SetLifeTime(0);
    mgr()->OccurEvent("Normal").Forget();
    Frames(5);
    EXPECT_TRUE(Choices().empty()) << "nothing for the dead";
}

// The choice leaves one node in each pending list. They must survive writing and reading the
// player, after which the counting runs on the loaded copy.
TEST_F(RandEventMgrTest, PendingNodesLiveOnTheLifeSurviveASaveAndFireWhenDue) {
    mgr()->OccurEvent("Pending").Forget();
    ASSERT_TRUE(Settle(1));
    ChooseFirst();
    ASSERT_EQ(player->AfterNodeIds().size(), 1u);
    ASSERT_EQ(player->UntilNodeIds().size(), 1u);
    EXPECT_EQ(player->AfterNodeIds()[0].ViewId, kPending);

    std::string error;
    auto bytes = engine::save::Write(player, &error);
    auto loaded = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(loaded) << error;
    player = loaded;
    PlayerLogic::SetCurrent(player);
    // Started again so that the manager works with the loaded player's nodes instead of those of
    // the player it replaced.
    mgr()->Init();
    ASSERT_EQ(player->AfterNodeIds().size(), 1u);
    ASSERT_EQ(player->UntilNodeIds().size(), 1u);

    // The node is due after three years. Passes one and two leave the tips at the two already
    // shown, and the third pass adds the next.
    for (int year = 1; year <= 2; ++year) {
        mgr()->CheckAfterEvent().Forget();
        Frames(5);
        EXPECT_EQ(Choices().size(), 2u) << "year " << year;
    }
    mgr()->CheckAfterEvent().Forget();
    ASSERT_TRUE(Settle(3)) << "due in the third year";
    EXPECT_EQ(Choices()[2]->Description(), "三年之约 text");
    EXPECT_TRUE(player->AfterNodeIds().empty());

    mgr()->CheckUntilEvent().Forget();
    Frames(5);
    EXPECT_EQ(Choices().size(), 3u);
    EXPECT_EQ(player->UntilNodeIds().size(), 1u) << "its condition does not hold: it stays";

    // Same manager, new player: what the former life left pending must not reach this one.
    NewLife();
    EXPECT_TRUE(mgr()->UntilNodeIds().empty()) << "a new life starts without them";
    EXPECT_TRUE(mgr()->AfterNodeIds().empty());
}

TEST_F(RandEventMgrTest, YearlyPassesNeverOverlapWhileAPendingNodeIsShowing) {
    mgr()->OccurEvent("Waiting").Forget();
    ASSERT_TRUE(Settle(1));
    ChooseFirst();
    ASSERT_EQ(player->AfterNodeIds().size(), 1u);

    // Here the yearly pass is set off by the player's age, not called directly. Year 1 fires the
    // node, which makes three tips and then waits for an answer, so years 2 and 3 come while that
    // pass is still open.
    player->SetTotalLifeTime(1);
    ASSERT_TRUE(Settle(3));
    player->SetTotalLifeTime(2);
    player->SetTotalLifeTime(3);
    Frames(10);
    EXPECT_EQ(Choices().size(), 3u) << "the node fired once; later years wait for its walk";
    EXPECT_TRUE(player->AfterNodeIds().empty()) << "taken out while it shows";

    ChooseFirst();
    Frames(10);
    EXPECT_EQ(Choices().size(), 4u) << "the shown node's choice ends its chain";
    EXPECT_TRUE(player->AfterNodeIds().empty());
}

// The first pass fires node 2, which adds node 3 to the list being worked through. If the same
// pass counted the new node, its year would be 1 and it would fire at once; it must stay at 0
// until the next pass.
TEST_F(RandEventMgrTest, AFiredPendingNodeLeavesItsOwnPendingNodes) {
    mgr()->OccurEvent("Chain").Forget();
    ASSERT_TRUE(Settle(1));
    ChooseFirst();
    ASSERT_EQ(player->AfterNodeIds().size(), 1u);
    mgr()->CheckAfterEvent().Forget();
    ASSERT_TRUE(Settle(3));
    EXPECT_EQ(Choices()[2]->Description(), "次年 text");
    ASSERT_EQ(player->AfterNodeIds().size(), 1u) << "the node it leaves for the year after";
    EXPECT_EQ(player->AfterNodeIds()[0].NodeId, TestGraph::NodeGuid(3));
    EXPECT_EQ(player->AfterNodeIds()[0].Year, 0) << "not counted in the pass that added it";
    mgr()->CheckAfterEvent().Forget();
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(Choices()[3]->Description(), "再一年 text");
    EXPECT_TRUE(player->AfterNodeIds().empty());
}

// The two ways of writing an identifier are mixed in both directions: once the library row has the
// bare digits and the pending node the hyphens, once the other way round. A plain string
// comparison would miss both.
TEST_F(RandEventMgrTest, APendingNodeIsFoundWhetherItsGraphIsNamedWithHyphensOrByItsDigits) {
    struct Case {
        const char* name;
        std::string viewId;
        std::string nodeId;
    };
    const Case cases[] = {
        {"the library row names the graph by its digits", kBare, TestGraph::NodeGuid(2)},
        {"the pending node names its graph and itself by their digits", Digits(kChain),
         Digits(TestGraph::NodeGuid(2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run by hand so that each case starts from a fresh database, manager and player. The
        // framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        // The node is put straight on the player with one year to wait, without playing its event
        // first. The fired node is therefore the very first tip.
        player->AfterNodeIds().emplace_back(c.viewId, c.nodeId, 1.0f);
        mgr()->CheckAfterEvent().Forget();
        ASSERT_TRUE(Settle(1));
        EXPECT_EQ(Choices()[0]->Description(), "次年 text");
        ASSERT_EQ(player->AfterNodeIds().size(), 1u) << "only the node it leaves for the year after";
        EXPECT_EQ(player->AfterNodeIds()[0].NodeId, TestGraph::NodeGuid(3));
    }
}

TEST_F(RandEventMgrTest, CoolDownsRunOncePerYearWhateverTheNumberOfStarts) {
    EXPECT_TRUE(mgr()->JudgeCanTriggerByType(EventType::Favorability));
    EXPECT_TRUE(mgr()->JudgeCanTriggerByType(EventType::Normal)) << "a type without a cool-down";
    // A second Init must not register a second receiver. The cool-down starts at 10, so one
    // message leaves 9, where two receivers would leave 8.
    mgr()->Init();
    mgr()->ResetTriggerCd(EventType::BuyTrigger);
    ui->SendUIMessage("RandEventMgrRefreshTriggerCd", std::any());
    EXPECT_EQ((mgr()->TriggerCd()[EventType::BuyTrigger][1]), 9) << "one receiver after a second start";
    // Eight years take 9 down to 1, which still blocks the type; the ninth brings it to 0 and
    // frees it.
    for (int year = 0; year < 8; ++year) mgr()->RefreshTriggerCd();
    EXPECT_FALSE(mgr()->JudgeCanTriggerByType(EventType::BuyTrigger));
    mgr()->RefreshTriggerCd();
    EXPECT_TRUE(mgr()->JudgeCanTriggerByType(EventType::BuyTrigger));
}

TEST_F(RandEventMgrTest, TheFavourCountdownStartsItsEventWhenItRunsOut) {
    // Keeps the normal draw out of the way, since 150 years leave 850 of the 1000.
    mgr()->SetNormalCd(1000);
    for (int year = 0; year < 149; ++year) mgr()->RefreshEventTime();
    EXPECT_EQ(mgr()->FavorabilityCd(), 1);
    mgr()->RefreshEventTime();
    EXPECT_EQ(mgr()->FavorabilityCd(), 150);
    // Set to 1 so that the next year runs it out again, this time with an event showing. The wait
    // is then 70 instead of 150.
    mgr()->SetFavorabilityCd(1);
    mgr()->SetHasOccurEvent(true);
    mgr()->RefreshEventTime();
    EXPECT_EQ(mgr()->FavorabilityCd(), 70) << "while an event shows";
}

TEST_F(RandEventMgrTest, AGraphFoundByItsGuidRunsOnceAndHandsItsPendingNodesOver) {
    // Three names but two libraries with one graph each, so two entries are expected. Naming a
    // library twice must neither add entries nor drop them.
    ResMgr::Instance()->LoadEventByKeys({"Pending", "Closed", "Pending"});
    ResMgr::Instance()->TriggerEventByGuid(kPending, false);
    ASSERT_TRUE(Settle(1));
    EXPECT_TRUE(mgr()->HasOccurEvent());
    ChooseFirst();
    Frames(5);
    EXPECT_EQ(Choices().size(), 2u) << "not run a second time";
    EXPECT_EQ(player->AfterNodeIds().size(), 1u);
    EXPECT_EQ(ResMgr::Instance()->EventDatas().count(kPending), 1u)
        << "a library named twice keeps its GUIDs";
    EXPECT_EQ(ResMgr::Instance()->EventDatas().size(), 2u);

    // This graph cannot show anything, so the number of tips stays at two and the flag must not
    // remain claimed.
    ResMgr::Instance()->TriggerEventByGuid(kClosed, false);
    Frames(5);
    EXPECT_EQ(Choices().size(), 2u);
    EXPECT_FALSE(mgr()->HasOccurEvent()) << "left as it was";
}

}  // namespace
