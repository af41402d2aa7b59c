/*
 * Feeds whole event graphs, written as JSON, through EventGraphFormat and checks what comes out.
 * Each test starts from the same sample graph: it is read into an asset, then its variables,
 * conditions, results and arguments are evaluated against the current player. One test checks that
 * writing and reading again gives a stable text, and another breaks the sample in one place at a
 * time and compares the exact error message. The graph can be read only once the vocabulary and
 * the two local character classes are registered, which the fixture does before each test body.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/CharacterTemplateData.h"
#include "game/character/CharacterLogic.h"
#include "game/events/CharacterGroupVariable.h"
#include "game/events/CharacterVocabulary.h"
#include "game/events/Condition.h"
#include "game/events/EventGraphFormat.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventVocabulary.h"
#include "game/events/Result.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/character/CharacterTestFixture.h"

namespace {

using namespace Halvoran;
using namespace Halvoran::NodeEditor;
using json = nlohmann::json;
namespace rt = Corvane::NodeEditor::Runtime;

// Condition and result classes over characters with only the member comparisons and additions, so that
// graphs can address the character members before the game's own vocabulary exists.
class CharacterCondition : public Condition<std::shared_ptr<CharacterLogic>> {
public:
    // The same text stands in the "Class" field of the sample graph's conditions and is passed to
    // RegisterComparisons in SetUp, so the three spellings have to change together.
    std::string ClassName() const override { return "CharacterCondition"; }
};
class CharacterResult : public Result<std::shared_ptr<CharacterLogic>> {
public:
    // As with the condition class, this has to match the "Class" field in the sample's results and
    // the name given to RegisterAdditions.
    std::string ClassName() const override { return "CharacterResult"; }
};

const char* kEntry = "11111111-2222-4333-8444-555555555555";

// Builds the valid sample graph that the tests share. Callers get their own copy and may edit it
// freely. The order of the lists matters, because the refusal test addresses entries by index:
// Variables[3] is "foe", Variables[5] is "kin", Conditions[1] is the living-enemy check. New
// entries therefore belong at the end of a list, or the indices and the expected error paths have
// to move with them.
json Graph(int templateId) {
    json g = json::parse(R"({
      "Guid": "0f0e0d0c-0b0a-4908-8706-050403020100", "Tags": [], "Zoom": 1, "Pan": [0, 0], "ViewPort": [0, 0, 0, 0],
      "Variables": [
        {"Class": "CharacterVariable", "Name": "player", "Type": "Dynamic", "MethodName": "GetSelf", "MethodPara": []},
        {"Class": "CharacterVariable", "Name": "nobody", "Type": "Static", "Value": null},
        {"Class": "CharacterGroupVariable", "Name": "others", "Type": "Dynamic",
         "MethodName": "GetCharacterByRelationship", "MethodPara": [["Enemy", "Friend"]]},
        {"Class": "CharacterGroupVariable", "Name": "foe", "Type": "Dynamic", "MethodName": "GetRandEnemy", "MethodPara": []},
        {"Class": "CharacterTempVariable", "Name": "rival", "Type": "Dynamic",
         "MethodName": "GetCharacterTemplate", "MethodPara": [{"Id": 0}]},
        {"Class": "CharacterTempVariable", "Name": "kin", "Type": "Dynamic",
         "MethodName": "GetTemplateByRelationshipType", "MethodPara": ["Father"]},
        {"Class": "LvVariable", "Name": "stage", "Type": "Dynamic", "MethodName": "GetLvName", "MethodPara": []},
        {"Class": "LvVariable", "Name": "title", "Type": "Static", "Value": "金丹期"}
      ],
      "EntryNode": {"Guid": "", "Position": [0, 0], "EventType": "Normal", "AfterYears": 0, "CanGetInRoam": false,
        "Title": "{0} / {1}", "Content": "",
        "Conditions": [
          {"Class": "CharacterCondition", "Name": "MemberEqualStaticValue", "Para": [
            {"Variable": "player", "Member": "Money", "MemberParam": [], "MemberType": "Get"}, "GreaterThanOrEquals",
            {"Static": {"Type": "Double", "Value": 100}}]},
          {"Class": "CharacterCondition", "Name": "MemberEqualStaticValue", "Para": [
            {"Variable": "player", "Member": "JudgeAimRelationshipsHasAlive", "MemberParam": ["Enemy"], "MemberType": "Get"},
            "Equals", {"Static": {"Type": "Boolean", "Value": true}}]}
        ],
        "Results": [
          {"Class": "CharacterResult", "Name": "MemberIntAdd", "Para": [
            {"Variable": "player", "Member": "HighLv", "MemberParam": [], "MemberType": "Set"},
            {"Static": {"Type": "Int32", "Value": 2}}]},
          {"Class": "CharacterResult", "Name": "MemberFloatAdd", "Para": [
            {"Variable": "player", "Member": "RefineRate", "MemberParam": [], "MemberType": "Set"},
            {"Static": {"Type": "Single", "Value": 0.5}}]}
        ],
        "Args": [{"Variable": "player", "Member": "Name"}, {"Variable": "rival", "Member": "Name"}]},
      "Nodes": [], "Connections": []
    })");
    // The raw string cannot take in C++ values, so the entry's identifier and the template id are
    // patched in after parsing.
    g["EntryNode"]["Guid"] = kEntry;
    // Index 4 is the "rival" variable, whose Id of 0 in the text is only a placeholder. With
    // templateId 12, for example, its MethodPara becomes [{"Id": 12}].
    g["Variables"][4]["MethodPara"][0]["Id"] = templateId;
    return g;
}

// Prepares the registrations and a template row known to exist, and offers helpers to read a
// graph, to capture its error and to find a variable by name.
class CharacterGraphTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        EventVocabulary::Register();
        // Static because SetUp runs before each test while the registrations last for the whole
        // process. The guard makes the two local classes register once, however many tests run.
        static bool registered = false;
        if (!registered) {
            registered = true;
            CharacterCondition::RegisterComparisons<CharacterCondition>("CharacterCondition",
                                                                        CharacterVocabulary::kCharacter);
            CharacterResult::RegisterAdditions<CharacterResult>("CharacterResult",
                                                                CharacterVocabulary::kCharacter);
        }
        // A fatal failure here keeps the test body from running, so the tests can dereference
        // rival without checking it.
        auto table = ConfigDataMgr::GetCharacterTemplateConfig();
        ASSERT_TRUE(table && !table->Datas.empty());
        // Points into the configuration table and owns nothing. The variable test compares this
        // very address with what the "rival" variable returns, so a copy of the row would not do.
        rival = &table->Datas.back();
    }

    // The second argument is only a label for messages: no file is opened, and the expected errors
    // below all start with "g.json: ".
    static std::shared_ptr<EventNodeViewAsset> Read(const json& g) {
        return EventGraphFormat::Read(g.dump(), "g.json");
    }
    // Turns a refusal into its text, so that it can be compared as a string. Only
    // EventGraphFormat::Error is caught; another exception type escapes and fails the test, which
    // keeps a wrong kind of error from passing unnoticed. A graph that reads well gives the marker
    // "<no error>".
    static std::string ErrorOf(const json& g) {
        try {
            Read(g);
        } catch (const EventGraphFormat::Error& e) {
            return e.what();
        }
        return "<no error>";
    }
    // Searches by name and throws if nothing matches, so a misspelt name fails the test instead of
    // dereferencing null. The returned reference is to an object held through the asset, which has
    // to outlive it.
    static rt::VariableBase& Var(EventNodeViewAsset& asset, const std::string& name) {
        for (auto& v : asset.SmartView()->GetVariableView()->VariableBases())
            if (v->Name() == name) return *v;
        throw std::runtime_error("no variable " + name);
    }

    const Config::CharacterTemplateData* rival = nullptr;
};

TEST_F(CharacterGraphTest, LoadedVariablesResolveAgainstThePlayer) {
    // Read before a player exists: the dynamic variables find the player when their value is asked
    // for, not when the graph is loaded.
    auto asset = Read(Graph(rival->Id));
    auto player = MakeCurrentPlayer();
    player->SetLastName("林");
    player->SetFirstName("月");
    auto foe = std::make_shared<CharacterLogic>();
    auto friendly = std::make_shared<CharacterLogic>();
    // The friend is added before the enemy on purpose. The graph asks for ["Enemy", "Friend"], so
    // the expected {foe, friendly} below can come only from the order of the types, not from the
    // order of adding.
    player->AddRelationship(friendly, Config::RelationshipType::Friend);
    player->AddRelationship(foe, Config::RelationshipType::Enemy);

    using Group = CharacterGroup;
    // any_cast needs the exact stored type: the value is held as a pointer to CharacterLogic, even
    // though the object behind it is the player.
    EXPECT_EQ(std::any_cast<std::shared_ptr<CharacterLogic>>(Var(*asset, "player").GetValue()), player);
    EXPECT_EQ(std::any_cast<std::shared_ptr<CharacterLogic>>(Var(*asset, "nobody").GetValue()), nullptr);
    EXPECT_EQ(*std::any_cast<Group>(Var(*asset, "others").GetValue()),
              (CharacterLogic::CharacterList{foe, friendly}));
    // The producer picks at random, but with a single living enemy only one outcome is possible.
    EXPECT_EQ(*std::any_cast<Group>(Var(*asset, "foe").GetValue()), (CharacterLogic::CharacterList{foe}));
    auto template_ =
        std::any_cast<std::shared_ptr<Config::CharacterTemplateData>>(Var(*asset, "rival").GetValue());
    EXPECT_EQ(template_.get(), rival);
    // Several rows may have the type Father and any of them may be picked, so only the type is
    // checked and not a particular row.
    auto kin = std::any_cast<std::shared_ptr<Config::CharacterTemplateData>>(Var(*asset, "kin").GetValue());
    ASSERT_NE(kin, nullptr);
    EXPECT_EQ(kin->Type, Config::RelationshipType::Father);
    EXPECT_EQ(std::any_cast<std::string>(Var(*asset, "stage").GetValue()),
              ConfigDataMgr::GetPracticeLvNameByLv(player->HighLv(), player->CloudLv()));
    EXPECT_EQ(std::any_cast<std::string>(Var(*asset, "title").GetValue()), "金丹期");

    auto& entry = *asset->SmartView()->GetEntryEventNode();
    auto& vars = asset->SmartView()->GetVariableView()->VariableBases();
    // Arguments come out in the order of the graph's "Args" list, matching {0} and {1} in the
    // title. The first reads "Name" from a character, which joins last and first name into "林月";
    // the second reads it from a template row.
    auto args = entry.GetArgs(vars);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(args[0]), "林月");
    EXPECT_EQ(std::any_cast<std::string>(args[1]), rival->Name);
}

TEST_F(CharacterGraphTest, MemberConditionsAndResultsReachThePlayer) {
    auto asset = Read(Graph(rival->Id));
    auto& entry = *asset->SmartView()->GetEntryEventNode();
    auto& vars = asset->SmartView()->GetVariableView()->VariableBases();
    auto player = MakeCurrentPlayer();
    // Exactly the limit of the first condition, which asks for Money of at least 100: 100 holds
    // and 99 fails. The living enemy added below satisfies the second condition, so money alone
    // decides both checks.
    player->SetMoney(100);
    auto foe = std::make_shared<CharacterLogic>();
    player->AddRelationship(foe, Config::RelationshipType::Enemy);
    EXPECT_TRUE(ConditionBase::CheckCondition(entry.m_Conditions, &vars));
    player->SetMoney(99);
    EXPECT_FALSE(ConditionBase::CheckCondition(entry.m_Conditions, &vars));
    // Money goes back to 100 so that the next failure can come only from the enemy's death.
    player->SetMoney(100);
    foe->SetIsDead(true);
    EXPECT_FALSE(ConditionBase::CheckCondition(entry.m_Conditions, &vars));

    // The starting values belong to the player's defaults, so the test remembers them and checks
    // the change: +2 for HighLv and +0.5 for RefineRate.
    int level = player->HighLv();
    float rate = player->RefineRate();
    // Runs while the conditions do not hold, since the only enemy is dead. InvokeResult does not
    // look at the conditions; a caller has to check them first.
    auto run = ResultBase::InvokeResult(entry.m_Results, &vars);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(player->HighLv(), level + 2);
    EXPECT_FLOAT_EQ(player->RefineRate(), rate + 0.5f);

    // Without a player the member has nothing to read or write: an error, never a crash.
    PlayerLogic::SetCurrent(nullptr);
    EXPECT_THROW(ConditionBase::CheckCondition(entry.m_Conditions, &vars), std::runtime_error);
    // The failure of a result is carried by the returned task, and asking for Result() raises it
    // here.
    EXPECT_THROW(ResultBase::InvokeResult(entry.m_Results, &vars).Result(), std::runtime_error);
}

TEST_F(CharacterGraphTest, GraphsRoundTrip) {
    json graph = Graph(rival->Id);
    std::string written = EventGraphFormat::Write(*Read(graph));
    // Compares the second writing with the first and not with the input text, because the writer
    // may choose its own layout and key order. What has to hold is that reading and writing again
    // changes nothing more.
    EXPECT_EQ(EventGraphFormat::Write(*Read(json::parse(written))), written);
    // These three sections are compared as JSON values, so whitespace and key order do not count,
    // and a number written as 100.0 still equals 100.
    EXPECT_EQ(json::parse(written)["Variables"], graph["Variables"]);
    EXPECT_EQ(json::parse(written)["EntryNode"]["Conditions"], graph["EntryNode"]["Conditions"]);
    EXPECT_EQ(json::parse(written)["EntryNode"]["Results"], graph["EntryNode"]["Results"]);
}

// Each case makes one edit to the valid graph and expects the full message: label, path to the
// offending value, then the reason.
TEST_F(CharacterGraphTest, NamesOutsideTheRegistryAreRefusedWithTheirPlace) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::string error;
    };
    // Some names used here do exist, but not in that place. GetRandEnemy produces a group and is
    // refused for a single character; Money can be read by a condition but not written by a
    // result; HighLv suits the whole-number addition but not the Single one.
    std::vector<Case> cases = {
        {"member", [](json& g) { g["EntryNode"]["Conditions"][0]["Para"][0]["Member"] = "Wealth"; },
         "g.json: EntryNode.Conditions[0].Para[0].Member: \"Wealth\" is not a member of CharacterLogic"},
        {"argument member", [](json& g) { g["EntryNode"]["Args"][1]["Member"] = "Age"; },
         "g.json: EntryNode.Args[1].Member: \"Age\" is not a member of CharacterTemplateData"},
        {"producer", [](json& g) { g["Variables"][3]["MethodName"] = "GetMaster"; },
         "g.json: Variables[3].MethodName: \"GetMaster\" is not a producer of CharacterGroupVariable"},
        {"producer of another class", [](json& g) { g["Variables"][0]["MethodName"] = "GetRandEnemy"; },
         "g.json: Variables[0].MethodName: \"GetRandEnemy\" is not a producer of CharacterVariable"},
        {"relationship name", [](json& g) { g["Variables"][2]["MethodPara"][0][1] = "Rival"; },
         "g.json: Variables[2].MethodPara[0]: expected a relationship type name"},
        {"single relationship", [](json& g) { g["Variables"][5]["MethodPara"][0] = 1; },
         "g.json: Variables[5].MethodPara[0]: expected a relationship type name"},
        {"template record field", [](json& g) { g["Variables"][4]["MethodPara"][0]["Name"] = "x"; },
         "g.json: Variables[4].MethodPara[0]: unknown field \"Name\" of CharacterTemplatePara"},
        {"template record id", [](json& g) { g["Variables"][4]["MethodPara"][0]["Id"] = "seven"; },
         "g.json: Variables[4].MethodPara[0]: Id: expected a whole number"},
        {"stored character",
         [](json& g) {
             // The nested braces make an object with one key, {"Name": "x"}, and not an array.
             g["Variables"][1]["Value"] = {{"Name", "x"}};
         },
         "g.json: Variables[1].Value: CharacterLogic has no stored form: expected null"},
        {"read-only member written",
         [](json& g) { g["EntryNode"]["Results"][0]["Para"][0]["Member"] = "Money"; },
         "g.json: EntryNode.Results[0].Para[0].Member: \"Money\" of CharacterLogic cannot be written"},
        {"whole number added to a fraction",
         [](json& g) { g["EntryNode"]["Results"][1]["Para"][0]["Member"] = "HighLv"; },
         "g.json: EntryNode.Results[1].Para[0].Member: \"HighLv\" is not a Single"},
        {"method member without its argument",
         [](json& g) { g["EntryNode"]["Conditions"][1]["Para"][0]["MemberParam"] = json::array(); },
         "g.json: EntryNode.Conditions[1].Para[0].MemberParam: expected 1 arguments, found 0"},
        {"method member argument",
         [](json& g) { g["EntryNode"]["Conditions"][1]["Para"][0]["MemberParam"][0] = "Rival"; },
         "g.json: EntryNode.Conditions[1].Para[0].MemberParam[0]: expected a relationship type name"},
    };
    // The untouched graph has to read without error first; otherwise a case might report a fault
    // that its own edit did not cause.
    ASSERT_EQ(ErrorOf(Graph(rival->Id)), "<no error>");
    for (auto& c : cases) {
        // A fresh graph for each case, so that edits do not pile up and hide one another.
        json g = Graph(rival->Id);
        c.change(g);
        EXPECT_EQ(ErrorOf(g), c.error) << c.what;
    }
}

}  // namespace
