/*
 * Builds event graphs as JSON from the game's own conditions and results and follows them from
 * reading to effect. The first test reads a graph, checks its entry, triggers it, clicks the
 * offered option and then looks at the player, the sent messages and the count of save requests.
 * The second writes a graph and reads it back. The others hand graphs to two content checks and
 * compare the whole list of error texts. The first test leans on the player and message list that
 * the base fixture supplies, so the player's state has to be set before the entry is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/events/Event.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventReachCheck.h"
#include "game/events/EventTableIdCheck.h"
#include "tests/game/events/VocabularyTestSupport.h"

namespace {

using namespace Halvoran;
using namespace vocabulary_test;
using Halvoran::NodeEditor::Event;

// An event whose one offered choice takes a gift, changes the weather, finds a bow fragment and raises the
// level; its other choice is for high cloud levels only.
class EventVocabularyGraphTest : public VocabularyTest {
protected:
    // The base set-up runs first and the extras go on top of it. The sprite is made in memory from
    // a 2 by 2 texture and stored under its key, so no picture file has to be loaded for it.
    void SetUp() override {
        VocabularyTest::SetUp();
        IGameMgr::Install(&gameMgr);
        ResMgr::Instance()->SpriteDic()["ShiJianTuPian_0"] =
            engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2));
    }

    // Starts from the entry-only graph that Graph returns and hangs two nodes below it. The
    // entry's chance is 1.0, so the entry check does not turn on a random draw.
    json Gift() const {
        json g = Graph(json::array({Condition("Probability", json::array({1.0}))}), json::array());
        // The number i becomes the last digit of the Guid, so 1 gives a last group of
        // 000000000001. It has to stay a single digit, or that group no longer has twelve digits,
        // and it has to differ between nodes, because connections find their ends by Guid.
        auto node = [](int i, const char* title, json conditions, json results) {
            return json{{"Kind", "EventNode"},
                        {"Guid", "77777777-0000-4000-8000-00000000000" + std::to_string(i)},
                        {"Position", {0, 0}},
                        {"EventType", "Normal"},
                        {"AfterYears", 0},
                        {"CanGetInRoam", false},
                        {"Title", title},
                        {"Content", std::string(title) + "."},
                        {"Conditions", conditions},
                        {"Results", results},
                        {"Args", json::array()}};
        };
        // One row of 50 money; the run test expects the balance to rise by exactly this.
        json money = json::array({{{"RewardType", "Money"}, {"Value", 50}}});
        // Each condition of the first node matches a value that the run test sets: level 3,
        // environment 2, male, and 50 Hp within 1 to 100. Change one here and the test must change
        // too, or the choice is no longer offered. Its last result adds a static 1 to HighLv
        // through the variable "me", while the reward goes through "self". The second node asks
        // for a cloud level that the run test does not set, so it must stay off the list.
        g["Nodes"] = json::array(
            {node(1, "Take the gift",
                  json::array({Condition("PlayerHighLv", json::array({{{"Lv", 3}}})),
                               Condition("Environment", json::array({{{"Id", 2}}})),
                               Condition("JudgeIsMale", json::array({Var("self"), true})),
                               Condition("AttributeRange", json::array({"Hp", "InsideWithSide", {1, 100}}))}),
                  json::array({Result("GetReward", json::array({Var("self"), money, "Normal"})),
                               Result("ChangeAimEnvironment", json::array({1})),
                               Result("GetAimBowFrag", json::array({3})),
                               Result("MemberIntAdd",
                                      json::array({{{"Variable", "me"},
                                                    {"Member", "HighLv"},
                                                    {"MemberType", "Set"},
                                                    {"MemberParam", json::array()}},
                                                   {{"Static", {{"Type", "Int32"}, {"Value", 1}}}}}))})),
             node(2, "Ride the clouds", json::array({Condition("JudgeCloudLvMin", json::array({9}))}),
                  json::array())});
        // The entry's Guid is taken from the graph that Graph built, so both connections keep
        // their source if that Guid changes.
        std::string entry = g["EntryNode"]["Guid"];
        g["Connections"] = json::array({{{"Guid", "88888888-0000-4000-8000-000000000001"},
                                         {"Source", entry},
                                         {"Destination", g["Nodes"][0]["Guid"]}},
                                        {{"Guid", "88888888-0000-4000-8000-000000000002"},
                                         {"Source", entry},
                                         {"Destination", g["Nodes"][1]["Guid"]}}});
        return g;
    }

    // Installed by address in SetUp, so the installed pointer is good only as long as this test
    // object lives.
    BasicGameMgr gameMgr;
};

// Sets the player up to meet the first node and not the second, then checks both what is offered
// and what a click on it does.
TEST_F(EventVocabularyGraphTest, AGraphOfTheGameVocabularyOffersWhatHoldsAndChangesThePlayerAsItSays) {
    player->SetHighLv(3);
    player->SetEnvironmentId(2);
    player->SetCharacterSex(Config::SexType::Male);
    player->SetHpLimit(100);
    player->SetHp(50);
    const double money = player->Money();
    // The counter need not start at 0 here, so its value is kept and only the difference is
    // checked at the end.
    const int savesBefore = ProfileMgr::SaveRequests();
    auto event = Event::Create(NodeEditor::EventGraphFormat::Read(Gift().dump(), "gift.json"));
    ASSERT_TRUE(event->CheckEntry());
    // The test does not wait on run: the message with the choices must already be in the sent list
    // when Trigger returns.
    auto run = event->Trigger();
    std::vector<TipPara> choices;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so other messages are passed over. Of the tips, only those of type Choose are kept.
    for (auto& [key, payload] : sent)
        if (auto* tip = std::any_cast<TipPara>(&payload); tip && tip->type == TipType::Choose)
            choices.push_back(*tip);
    // This check and the next one stop the test when they fail, because the lines after them index
    // element 0.
    ASSERT_EQ(choices.size(), 1u);
    ASSERT_EQ(choices[0].logic->OptionParas().size(), 1u) << "the cloud rider's choice is not offered";
    EXPECT_EQ(choices[0].logic->OptionParas()[0].info, "Take the gift");
    // Empties the list of what Trigger sent, so that the last check sees only the messages of the
    // click.
    sent.clear();
    // The click runs the node's four results. They must finish within the call, since the checks
    // below read the player straight away.
    auto chosen = choices[0].logic->OptionParas()[0].clickAction();
    ASSERT_TRUE(chosen.IsCompleted());
    EXPECT_EQ(player->Money(), money + 50);
    EXPECT_EQ(player->GotBowFragIDList(), (std::vector<int32_t>{3}));
    EXPECT_EQ(player->HighLv(), 4);
    // Four results run, yet the whole way from trigger to click may ask for one save only.
    EXPECT_EQ(ProfileMgr::SaveRequests() - savesBefore, 1);
    ASSERT_EQ(SentKeys(), (std::vector<std::string>{"MainWndChangeEnv"}));
}

// Compares the text written after one reading with the text written after two. The input itself is
// not compared, so a different key order or spacing in the dumped JSON does not matter.
TEST_F(EventVocabularyGraphTest, TheGraphWritesBackToTheFormItWasReadFrom) {
    auto asset = NodeEditor::EventGraphFormat::Read(Gift().dump(), "gift.json");
    auto again = NodeEditor::EventGraphFormat::Read(NodeEditor::EventGraphFormat::Write(*asset), "gift.json");
    EXPECT_EQ(NodeEditor::EventGraphFormat::Write(*again), NodeEditor::EventGraphFormat::Write(*asset));
}

// Mixes ids that exist with ids that do not, in conditions and in results, so the check must both
// report and pass over.
TEST_F(EventVocabularyGraphTest, TheContentCheckRefusesTableIdsThatTheTablesLackWithTheirPlace) {
    json g = Graph(
        json::array({Condition("Environment", json::array({{{"Id", 9}}})),
                     Condition("Environment", json::array({{{"Id", 2}}}))}),
        json::array({Result("ChangeAimEnvironment", json::array({7})),
                     Result("GetAimBowFrag", json::array({6})), Result("GetAimBowFrag", json::array({30}))}));
    auto asset = NodeEditor::EventGraphFormat::Read(g.dump(), "gift.json");
    // The first set is the environments and the second the bow fragments, given by hand so that
    // the outcome does not hang on the shipped tables. Environments 9 and 7 are refused and 2 is
    // kept; fragment 30 is refused and 6, the last one listed, is kept.
    NodeEditor::EventTableIdCheck::TableIds ids{{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6}};
    std::vector<std::string> errors;
    NodeEditor::EventTableIdCheck::CheckGraph(*asset, "gift.json", ids, errors);
    // Conditions are reported before results. The index counts accepted records too, so fragment
    // 30 stands at Results[2] although it is the second result refused. An id inside an object
    // ends in ".Id", a bare number does not.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "gift.json: EntryNode.Conditions[0].Para[0].Id: environment 9 is not in its table",
                          "gift.json: EntryNode.Results[0].Para[0]: environment 7 is not in its table",
                          "gift.json: EntryNode.Results[2].Para[0]: bow fragment 30 is not in its table"}));
}

TEST_F(EventVocabularyGraphTest, TheContentCheckRefusesConditionsNoLifeCanMeetAndKeepsThoseThatMay) {
    // Builds a battle condition in which only the name, the chance and the Hp range vary; the
    // cases set one of these wrong at a time.
    auto battle = [](const char* name, float chance, double low, double high) {
        return Condition(
            name, json::array({{{"Probability", chance},
                                {"ConditionData",
                                 {{"Type", "Attribute"},
                                  {"Time", 2},
                                  {"RoleType", "Player"},
                                  {"AttrConditionData",
                                   {{"AttributeType", "Hp"},
                                    {"ConditionRange", {{"MinValue", low}, {"MaxValue", high}}}}}}}}}));
    };
    // One set of entry conditions with the exact errors it must give; an empty list means the
    // graph must be accepted.
    struct Case {
        const char* name;
        json conditions;
        std::vector<std::string> errors;
    };
    const std::string at = "g.json: EntryNode.Conditions";
    // Many cases stand in pairs on either side of a limit. Inside leaves out its ends, so 20 to 20
    // admits nothing, while InsideWithSide admits 20 itself. The cloud message names one less than
    // the parameter: 11 is refused for level 10, and 10 is kept. A battle range of 30 to 20 is
    // empty because its low end lies above its high end. In the last case each condition could
    // hold alone, so the error names the list without an index.
    for (const Case& c : std::vector<Case>{
             {"a leave that waits for the flag",
              json::array({Condition("LeaveSect", json::array({{{"IsImmediately", false}}}))}),
              {at + "[0]: LeaveSect never holds: it holds only when IsImmediately is set"}},
             {"a chance of 0 after one that may hold",
              json::array({Condition("Probability", json::array({0.5})),
                           Condition("Probability", json::array({0.0}))}),
              {at + "[1]: Probability never holds: its chance is 0"}},
             {"an open range",
              json::array({Condition("AttributeRange", json::array({"Hp", "Inside", {20, 20}}))}),
              {at + "[0]: AttributeRange never holds: no value passes its range"}},
             {"a closed range of one value",
              json::array({Condition("AttributeRange", json::array({"Hp", "InsideWithSide", {20, 20}}))}),
              {}},
             {"favour outside a range",
              json::array(
                  {Condition("RelationshipFavorability", json::array({{"Enemy"}, "Outside", {-100, 100}}))}),
              {}},
             {"favour of nobody",
              json::array(
                  {Condition("RelationshipFavorability", json::array({json::array(), "Outside", {0, 1}}))}),
              {at + "[0]: RelationshipFavorability never holds: it names no relationship"}},
             {"a cloud level above the top",
              json::array({Condition("JudgeCloudLvMin", json::array({11}))}),
              {at + "[0]: JudgeCloudLvMin never holds: no life reaches cloud level 10"}},
             {"the top cloud level", json::array({Condition("JudgeCloudLvMin", json::array({10}))}), {}},
             {"a battle share with an empty range",
              json::array({battle("BattleAttr", 1, 30, 20)}),
              {at + "[0]: BattleAttr never holds: its range is empty"}},
             {"a battle second never drawn",
              json::array({battle("BattleTime", 0, 0, 0)}),
              {at + "[0]: BattleTime never holds: its chance is 0"}},
             {"a battle condition with one that fails in battle",
              json::array({battle("BattleAttr", 1, 0, 50),
                           Condition("AttributeRange", json::array({"Hp", "InsideWithSide", {0, 100}}))}),
              {"g.json: EntryNode.Conditions: never hold together: a battle condition with AttributeRange, "
               "which "
               "fails in a battle"}},
         }) {
        SCOPED_TRACE(c.name);
        auto asset = NodeEditor::EventGraphFormat::Read(Graph(c.conditions, json::array()).dump(), "g.json");
        std::vector<std::string> errors;
        NodeEditor::EventReachCheck::CheckGraph(*asset, "g.json", errors);
        // The whole lists are compared, so a surplus error fails a case just as a missing one
        // does.
        EXPECT_EQ(errors, c.errors);
    }
}

// A node that waits for its years is shown, not chosen: results of its own would never be given.
TEST_F(EventVocabularyGraphTest, TheContentCheckRefusesResultsOfANodeThatWaitsForItsYears) {
    // Reads a graph with one node below the entry and returns what the reach check says of it.
    // Only the type, the years and the presence of a result vary.
    auto check = [&](const char* type, int years, bool withResults) {
        json g = Graph(json::array(), json::array());
        json node = {
            {"Kind", "EventNode"},
            {"Guid", "11111111-2222-4333-8444-555555555557"},
            {"Position", {0, 0}},
            {"EventType", type},
            {"AfterYears", years},
            {"CanGetInRoam", false},
            {"Title", "later"},
            {"Content", "c"},
            {"Conditions", json::array()},
            {"Args", json::array()},
            {"Results", withResults ? json::array({Result("ChangeRandEnvironment")}) : json::array()}};
        g["Nodes"] = json::array({node});
        g["Connections"] = json::array({{{"Guid", "11111111-2222-4333-8444-555555555558"},
                                         {"Source", "11111111-2222-4333-8444-555555555556"},
                                         {"Destination", "11111111-2222-4333-8444-555555555557"}}});
        auto asset = NodeEditor::EventGraphFormat::Read(g.dump(), "g.json");
        std::vector<std::string> errors;
        NodeEditor::EventReachCheck::CheckGraph(*asset, "g.json", errors);
        return errors;
    };
    // The first call is the one refused. Each of the other three changes one of its inputs, the
    // result, the years or the type, and must be accepted, which shows that all three are needed
    // for the error.
    EXPECT_EQ(
        check("AfterTrigger", 10, true),
        std::vector<std::string>{
            "g.json: Nodes[0].Results: never run: a node that waits for its years is shown, not chosen"});
    EXPECT_EQ(check("AfterTrigger", 10, false), std::vector<std::string>{}) << "its choices give instead";
    EXPECT_EQ(check("AfterTrigger", 0, true), std::vector<std::string>{}) << "no years: offered as a choice";
    EXPECT_EQ(check("Normal", 10, true), std::vector<std::string>{});
}

}  // namespace
