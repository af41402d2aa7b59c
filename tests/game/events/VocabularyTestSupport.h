/*
 * Runs single conditions and results of the game's vocabulary against a real player without a
 * hand-written graph per case. A case builds JSON entries, the fixture places them on the entry
 * node of a fixed graph with ready-made variables, and the reader turns that into an asset whose
 * entry node is checked or invoked directly. Effects are then read from the player or from the
 * recorded messages. SetUp must finish first, because the graph uses the template id it picks and
 * the messages travel through the UI component it installs.
 */
#pragma once
// A real player with the shipped tables, the game's condition and result vocabulary, and a one-node graph
// around the conditions or results a case names, read from the stored form and run as a graph runs them.
// The UI messages the results send are recorded by key with their payloads.
#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "game/common/TipPara.h"
#include "game/core/GameQueryContext.h"
#include "game/events/ConditionBase.h"
#include "game/events/EventGraphFormat.h"
#include "game/events/EventNode.h"
#include "game/events/EventNodeView.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventVocabulary.h"
#include "game/events/ResultBase.h"
#include "game/events/nodegraph/VariableView.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/character/CharacterTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace vocabulary_test {

using json = nlohmann::json;

// Para is the argument list, so even a single argument has to come wrapped in an array.
inline json Condition(const std::string& name, json para) {
    return {{"Class", "RandEventConditionBase"}, {"Name", name}, {"Para", std::move(para)}};
}
inline json Result(const std::string& name, json para = json::array()) {
    return {{"Class", "EventResult"}, {"Name", name}, {"Para", std::move(para)}};
}
// An argument that names a graph variable instead of holding a literal: Var("me") gives
// {"Variable": "me"}, which matches the first variable in Graph.
inline json Var(const std::string& name) {
    return {{"Variable", name}};
}

class VocabularyTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Halvoran::NodeEditor::EventVocabulary::Register();
        namespace UI = Corvane::Framework::Runtime::HotFix::UI;
        // The fixture keeps ownership and CoreHotFix::UI gets the bare pointer, so the component
        // has to live as long as code under test may send messages.
        ui = std::make_unique<UI::UIComponent>();
        Corvane::Framework::Runtime::HotFix::CoreHotFix::UI = ui.get();
        // Names the messages to record; a case that expects another key must add it here, or
        // SentKeys will not show it.
        sent.Listen({"TipPanelShowTip", "MainWndChangeEnv", "ChangePanelRefreshArcheryEnter",
                     "ShopPanelAuctionSpEventLoseGotItems", "RoamChoosePanelUIGroupTakeNextOptionEffect",
                     "ApoBattleWndShowBattleEndTipRank"},
                    ui.get());
        auto table = Halvoran::ConfigDataMgr::GetCharacterTemplateConfig();
        // A failed assertion leaves SetUp at this point, before the player is made.
        ASSERT_TRUE(table && !table->Datas.empty());
        // A template of a kind the player can be related to.
        for (auto& row : table->Datas)
            if (row.Type != Halvoran::Config::RelationshipType::None &&
                row.Type != Halvoran::Config::RelationshipType::Enemy) {
                // The first suitable row wins. If the table had none, the id would stay 0 and the
                // type None.
                templateId = row.Id;
                templateType = row.Type;
                break;
            }
        player = MakeCurrentPlayer();
        Halvoran::GameQueryContext::Install();
    }
    void TearDown() override {
        // The base fixture is torn down first, while the UI component still exists.
        CharacterTest::TearDown();
        ui.reset();
    }

    // The graph's variables: the player, the player alone in a list, the player's friends, and a list and a
    // template holding none.
    json Graph(const json& conditions, const json& results) const {
        // Literal variables keep the names that cases pass to Var. The entry node has no
        // conditions or results yet; they are filled in below.
        json g = json::parse(R"({
          "Guid": "0f0e0d0c-0b0a-4908-8706-050403020101", "Tags": [], "Zoom": 1, "Pan": [0, 0], "ViewPort": [0, 0, 0, 0],
          "Variables": [
            {"Class": "CharacterVariable", "Name": "me", "Type": "Dynamic", "MethodName": "GetSelf", "MethodPara": []},
            {"Class": "CharacterGroupVariable", "Name": "self", "Type": "Dynamic", "MethodName": "GetSelf", "MethodPara": []},
            {"Class": "CharacterGroupVariable", "Name": "friends", "Type": "Dynamic",
             "MethodName": "GetCharacterByRelationship", "MethodPara": [["Friend"]]},
            {"Class": "CharacterGroupVariable", "Name": "nobody", "Type": "Static", "Value": null},
            {"Class": "CharacterTempVariable", "Name": "rival", "Type": "Dynamic",
             "MethodName": "GetCharacterTemplate", "MethodPara": [{"Id": 0}]},
            {"Class": "CharacterTempVariable", "Name": "noTemplate", "Type": "Static", "Value": null}
          ],
          "EntryNode": {"Guid": "11111111-2222-4333-8444-555555555556", "Position": [0, 0], "EventType": "Normal",
            "AfterYears": 0, "CanGetInRoam": false, "Title": "t", "Content": "c", "Args": []},
          "Nodes": [], "Connections": []
        })");
        // Index 4 is the variable rival, whose Id of 0 is a placeholder. Inserting a variable
        // before it means changing this index.
        g["Variables"][4]["MethodPara"][0]["Id"] = templateId;
        g["EntryNode"]["Conditions"] = conditions;
        g["EntryNode"]["Results"] = results;
        return g;
    }
    std::shared_ptr<Halvoran::NodeEditor::EventNodeViewAsset> Read(const json& conditions,
                                                                   const json& results) {
        // Goes through text, so the entries meet the same parsing as a stored graph.
        return Halvoran::NodeEditor::EventGraphFormat::Read(Graph(conditions, results).dump(),
                                                            "vocabulary.json");
    }
    // Returns a reference into the asset's view, so the asset must stay alive while it is used.
    static const Halvoran::NodeEditor::ConditionBase::Variables& Variables(
        Halvoran::NodeEditor::EventNodeViewAsset& asset) {
        return asset.SmartView()->GetVariableView()->VariableBases();
    }
    // Takes one condition and wraps it in a list itself, while Run expects the whole list of
    // results. The asset stays in a local because the entry and the variables belong to it.
    bool Holds(const json& condition) {
        auto asset = Read(json::array({condition}), json::array());
        auto& entry = *asset->SmartView()->GetEntryEventNode();
        return Halvoran::NodeEditor::ConditionBase::CheckCondition(entry.m_Conditions, &Variables(*asset));
    }
    void Run(const json& results) {
        auto asset = Read(json::array(), results);
        auto& entry = *asset->SmartView()->GetEntryEventNode();
        // Result() is called on the returned task while the asset is still in scope, so the
        // results have their entry node and variables to work on.
        Halvoran::NodeEditor::ResultBase::InvokeResult(entry.m_Results, &Variables(*asset)).Result();
    }
    // Leaves out tips, so a case can compare the other messages exactly even when a result also
    // shows one. Repeated keys stay repeated; the tips themselves can be read from sent.
    std::vector<std::string> SentKeys() const {
        std::vector<std::string> keys;
        for (auto& [key, payload] : sent)
            if (key != "TipPanelShowTip") keys.push_back(key);
        return keys;
    }

    std::unique_ptr<Corvane::Framework::Runtime::HotFix::UI::UIComponent> ui;
    game_test_support::MessageSpy<> sent;
    std::shared_ptr<Halvoran::PlayerLogic> player;
    // Set in SetUp to a template whose relationship type is neither None nor Enemy; the variable
    // rival resolves through it.
    int templateId = 0;
    Halvoran::Config::RelationshipType templateType = Halvoran::Config::RelationshipType::None;
};

}  // namespace vocabulary_test
