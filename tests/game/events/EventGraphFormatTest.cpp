/*
 * Reads event graphs from JSON text into assets, writes them back, and checks what comes out at
 * each stage. One complete sample graph feeds three of the four tests: it is round-tripped,
 * executed through its conditions, arguments and results, and damaged in one spot at a time to
 * compare error messages. The classes and members named in the graph are looked up in a registry,
 * so the test vocabulary has to be registered before any read. Producer calls and log entries are
 * recorded in a shared object that is cleared before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/events/EventGraphFormat.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/ResultBase.h"
#include "tests/game/events/TestVocabulary.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace events_test;
using Halvoran::NodeEditor::EventGraphFormat;
using json = nlohmann::json;

// Shared by the sample graph and the assertions, so that child nodes can be recognised by GUID
// after loading.
const char* kEntry = "11111111-2222-4333-8444-555555555555";
const char* kNodeA = "aaaaaaaa-0000-4000-8000-000000000001";
const char* kNodeB = "aaaaaaaa-0000-4000-8000-000000000002";

// A graph that uses every kind of stored value: static and dynamic variables with producer arguments,
// conditions and results with plain, static, variable and member slots, arguments, both node kinds.
json FullGraph() {
    // Parsed anew on each call, so a caller may alter its copy freely. The connections list node B
    // before node A, the reverse of the node list, which lets a test tell connection order from
    // node order. The GUID constants are wrapped in std::string because two C strings can't be
    // joined with +.
    return json::parse(R"({
      "Guid": "0f0e0d0c-0b0a-4908-8706-050403020100", "Tags": ["test", "two"], "Zoom": 0.5, "Pan": [3, 4],
      "ViewPort": [1, 2, 300, 400],
      "Variables": [
        {"Class": "IntVariable", "Name": "count", "Type": "Static", "Value": 3},
        {"Class": "BoolVariable", "Name": "seen", "Type": "Static", "Value": true},
        {"Class": "HeroVariable", "Name": "hero", "Type": "Dynamic", "MethodName": "GetNamed", "MethodPara": ["Lan"]}
      ],
      "EntryNode": {"Guid": ")" +
                       std::string(kEntry) + R"(", "Position": [0, 0], "EventType": "IntervalTrigger",
        "Title": "{0} meets you", "Content": "hello", "EventIcon": "icons/Event", "AfterYears": 0, "CanGetInRoam": false,
        "Conditions": [
          {"Class": "HeroCondition", "Name": "MemberEqualStaticValue", "Para": [
            {"Variable": "hero", "Member": "Hp", "MemberParam": [], "MemberType": "Get"}, "GreaterThan",
            {"Static": {"Type": "Int32", "Value": 5}}]},
          {"Class": "HeroCondition", "Name": "HasHero", "Para": [{"Variable": "hero", "MemberType": "Get"}]},
          {"Class": "HeroCondition", "Name": "Flag", "Para": [true]}
        ],
        "Results": [], "Args": [{"Variable": "hero", "Member": "Greeting", "MemberParam": ["Hail"]}]},
      "Nodes": [
        {"Kind": "EventNode", "Guid": ")" +
                       std::string(kNodeA) + R"(", "Comment": "first", "Position": [10, 20],
         "EventType": "AfterTrigger", "AfterYears": 2.5, "CanGetInRoam": true, "Title": "A", "Content": "a",
         "OptionIcon": "icons/A", "Conditions": [],
         "Results": [
           {"Class": "HeroResult", "Name": "MemberIntAdd", "Para": [
             {"Variable": "hero", "Member": "Hp", "MemberParam": [], "MemberType": "Set"}, {"Static": {"Type": "Int32", "Value": -2}}]},
           {"Class": "HeroResult", "Name": "Record", "Para": [4]}
         ], "Args": []},
        {"Kind": "EventNode", "Guid": ")" +
                       std::string(kNodeB) + R"(", "Position": [10, 40], "EventType": "Normal",
         "AfterYears": 0, "CanGetInRoam": false, "Title": "B", "Content": "b", "Conditions": [], "Results": [], "Args": []}
      ],
      "Connections": [
        {"Guid": "cccccccc-0000-4000-8000-000000000001", "Source": ")" +
                       std::string(kEntry) + R"(", "Destination": ")" + kNodeB + R"("},
        {"Guid": "cccccccc-0000-4000-8000-000000000002", "Source": ")" +
                       std::string(kEntry) + R"(", "Destination": ")" + kNodeA + R"("}
      ]
    })");
}

class EventGraphFormatTest : public game_test_support::GameTest {
protected:
    // The base set-up goes first, then the vocabulary that Read resolves names against. Clearing
    // the call record is what makes an exact producer count meaningful, since the record outlives
    // a single test.
    void SetUp() override {
        GameTest::SetUp();
        RegisterVocabulary();
        calls().Clear();
    }
    // Goes through text, as a real load would, and catches only the format's own error type. Any
    // other exception escapes and fails the test, so a leaked parser or registry error can't pass
    // for a proper message.
    static std::string ErrorOf(const json& graph) {
        try {
            EventGraphFormat::Read(graph.dump(), "g.json");
        } catch (const EventGraphFormat::Error& e) {
            return e.what();
        }
        return "<no error>";
    }
};

// Checks two things: writing is stable, since a second read and write gives identical text, and
// nothing is lost, since the first output equals the source graph. Stability alone would not
// notice a field dropped on the first read.
TEST_F(EventGraphFormatTest, GraphsRoundTrip) {
    auto asset = EventGraphFormat::Read(FullGraph().dump(), "g.json");
    std::string written = EventGraphFormat::Write(*asset);
    auto again = EventGraphFormat::Read(written, "again.json");
    EXPECT_EQ(EventGraphFormat::Write(*again), written);
    // Every field the reader knows survives; the writer adds only defaults ("Comment" and icons stay out).
    json expected = FullGraph(), actual = json::parse(written);
    expected["Nodes"][1]["OptionIcon"] = nullptr;
    expected["Nodes"][1].erase("OptionIcon");
    // Compared as JSON values, so key order and spacing don't matter, nor whether a number is
    // written as 0 or 0.0.
    EXPECT_EQ(actual, expected) << actual.dump(2);
}

// Loads the graph and then runs it, showing that names were bound to working conditions, members
// and results and not merely stored.
TEST_F(EventGraphFormatTest, ReadGraphKeepsOrderAndResolvesThroughTheRegistry) {
    auto asset = EventGraphFormat::Read(FullGraph().dump(), "g.json");
    auto* view = asset->SmartView();
    EXPECT_EQ(asset->AssetGuid.ToString(), "0f0e0d0c-0b0a-4908-8706-050403020100");
    auto entry = view->GetEntryEventNode();
    auto children = view->FindChildNodes(*entry);
    // Fatal on purpose: the lines below index both children.
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->GetGuid().ToString(), kNodeB);  // connection order
    EXPECT_EQ(children[1]->GetGuid().ToString(), kNodeA);
    auto& vars = view->GetVariableView()->VariableBases();
    // All three entry conditions must hold, including the comparison of the hero's Hp with the
    // static 5. The producer count is read straight afterwards, before GetArgs uses the hero
    // variable again.
    EXPECT_TRUE(Halvoran::NodeEditor::ConditionBase::CheckCondition(entry->m_Conditions, &vars));
    EXPECT_EQ(calls().producer, 1);  // the member comparison reads the dynamic variable; binding does not
    // The argument calls the member Greeting with the parameter Hail on the hero produced from the
    // name Lan, which gives the combined text.
    EXPECT_EQ(std::any_cast<std::string>(entry->GetArgs(vars)[0]), "Hail Lan");
    // An unchecked cast, valid because both nodes in the sample are of kind EventNode.
    auto* a = static_cast<Halvoran::NodeEditor::EventNode*>(children[1].get());
    // Node A first adds -2 to the hero's Hp and then records 4. The returned run must already be
    // complete, as nothing here waits for it, and since Record is the last result its entry ends
    // the log.
    auto run = Halvoran::NodeEditor::ResultBase::InvokeResult(a->m_Results, &vars);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(calls().log.back(), "Record 4");
}

// Makes one change per case to an otherwise valid graph, so the reported error can have no other
// cause.
TEST_F(EventGraphFormatTest, StrictLoadingNamesTheAssetAndPlace) {
    // The change edits a private copy of the graph, and error is the whole expected message: asset
    // name, path to the field, then the reason.
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string error;
    };
    // Indices in the paths count from 0. Two positions are easy to get wrong: an unknown static
    // type is reported at the Value beside it, not at Type, and a duplicate variable name is
    // blamed on the later variable. Speed is refused as a type mismatch because the slot pairs the
    // member with an Int32 value, while Name has no write access at all.
    std::vector<Case> cases = {
        {"unknown top field", [](json& g) { g["Colour"] = 1; }, "g.json: Colour: unknown field"},
        {"unknown node field", [](json& g) { g["Nodes"][0]["Weight"] = 1; },
         "g.json: Nodes[0].Weight: unknown field"},
        {"node kind", [](json& g) { g["Nodes"][1]["Kind"] = "StoryNode"; },
         "g.json: Nodes[1].Kind: unknown node kind \"StoryNode\""},
        {"event type", [](json& g) { g["Nodes"][1]["EventType"] = "Sometimes"; },
         "g.json: Nodes[1].EventType: unknown event type \"Sometimes\""},
        {"variable class", [](json& g) { g["Variables"][0]["Class"] = "FloatVariable"; },
         "g.json: Variables[0].Class: unknown variable class \"FloatVariable\""},
        {"variable type", [](json& g) { g["Variables"][0]["Type"] = "Cached"; },
         "g.json: Variables[0].Type: unknown variable type \"Cached\""},
        {"producer", [](json& g) { g["Variables"][2]["MethodName"] = "GetAnyone"; },
         "g.json: Variables[2].MethodName: \"GetAnyone\" is not a producer of HeroVariable"},
        {"producer arguments", [](json& g) { g["Variables"][2]["MethodPara"] = json::array(); },
         "g.json: Variables[2].MethodPara: expected 1 arguments, found 0"},
        {"static value", [](json& g) { g["Variables"][0]["Value"] = "three"; },
         "g.json: Variables[0].Value: expected a whole number"},
        {"condition name", [](json& g) { g["EntryNode"]["Conditions"][2]["Name"] = "Private"; },
         "g.json: EntryNode.Conditions[2].Name: \"Private\" is not a condition of HeroCondition"},
        {"condition class", [](json& g) { g["EntryNode"]["Conditions"][2]["Class"] = "GhostCondition"; },
         "g.json: EntryNode.Conditions[2].Class: unknown condition class \"GhostCondition\""},
        {"result name", [](json& g) { g["Nodes"][0]["Results"][1]["Name"] = "GiveAll"; },
         "g.json: Nodes[0].Results[1].Name: \"GiveAll\" is not a result of HeroResult"},
        {"member name", [](json& g) { g["EntryNode"]["Conditions"][0]["Para"][0]["Member"] = "Secret"; },
         "g.json: EntryNode.Conditions[0].Para[0].Member: \"Secret\" is not a member of Hero"},
        {"read-only member written",
         [](json& g) { g["Nodes"][0]["Results"][0]["Para"][0]["Member"] = "Name"; },
         "g.json: Nodes[0].Results[0].Para[0].Member: \"Name\" of Hero cannot be written"},
        {"member of another type",
         [](json& g) { g["Nodes"][0]["Results"][0]["Para"][0]["Member"] = "Speed"; },
         "g.json: Nodes[0].Results[0].Para[0].Member: \"Speed\" is not a Int32"},
        {"argument member", [](json& g) { g["EntryNode"]["Args"][0]["Member"] = "Mana"; },
         "g.json: EntryNode.Args[0].Member: \"Mana\" is not a member of Hero"},
        {"static type",
         [](json& g) { g["EntryNode"]["Conditions"][0]["Para"][2]["Static"]["Type"] = "Decimal"; },
         "g.json: EntryNode.Conditions[0].Para[2].Static.Value: unknown value type \"Decimal\""},
        {"operator", [](json& g) { g["EntryNode"]["Conditions"][0]["Para"][1] = "Near"; },
         "g.json: EntryNode.Conditions[0].Para[1]: expected a comparison operator name"},
        {"GUID", [](json& g) { g["Nodes"][0]["Guid"] = "not-a-guid"; },
         "g.json: Nodes[0].Guid: \"not-a-guid\" is not a 36-character GUID"},
        {"duplicate variable", [](json& g) { g["Variables"][1]["Name"] = "count"; },
         "g.json: Variables[1].Name: a second variable named \"count\""},
    };
    for (auto& c : cases) {
        // A new graph for each case; a shared one would pile up damage, and later cases would
        // report an earlier fault.
        json g = FullGraph();
        c.change(g);
        EXPECT_EQ(ErrorOf(g), c.error) << c.what;
    }
    // Valid JSON of the wrong kind: with no field to point at, the message has only the asset name
    // before the reason.
    EXPECT_EQ(ErrorOf(json("text")), "g.json: expected an object");
    // Text that isn't JSON at all must surface as the format's own error too, so callers need to
    // catch just one type.
    EXPECT_THROW(EventGraphFormat::Read("{", "g.json"), EventGraphFormat::Error);
}

// A GUID alone is enough for a loadable asset. The view is then created with zoom 1 and an entry
// node, yet the node list is empty, so the entry node is not counted among NodeBases.
TEST_F(EventGraphFormatTest, AnAssetWithoutAViewGetsAnEmptyOne) {
    auto asset = EventGraphFormat::Read(R"({"Guid": "0f0e0d0c-0b0a-4908-8706-050403020100"})", "g.json");
    ASSERT_NE(asset->SmartView(), nullptr);
    EXPECT_FLOAT_EQ(asset->Zoom(), 1.0f);
    EXPECT_NE(asset->SmartView()->GetEntryEventNode(), nullptr);
    EXPECT_TRUE(asset->SmartView()->NodeBases().empty());
}

}  // namespace
