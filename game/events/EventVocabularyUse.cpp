/*
 * Finds registered conditions and results that no graph uses. Tally is run over the graphs to
 * gather names into one set, and Report then compares the registry with it, so it belongs after
 * the last graph.
 */
#include "game/events/EventVocabularyUse.h"

#include "game/events/ConditionBase.h"
#include "game/events/EventNode.h"
#include "game/events/EventNodeView.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/ResultBase.h"
#include "game/events/nodegraph/NodeGraphRegistry.h"

namespace Halvoran::NodeEditor {
namespace {

using Corvane::NodeEditor::Runtime::NodeGraphRegistry;

// The set merges repeated uses. These strings must be spelled exactly as Report builds them, or a
// used entry would be reported as unused.
void TallyNode(const EventNode& node, std::set<std::string>& used) {
    for (auto& c : node.m_Conditions)
        if (c) used.insert("condition " + c->ClassName() + "." + c->ConditionName());
    for (auto& r : node.m_Results)
        if (r) used.insert("result " + r->ClassName() + "." + r->ResultName());
}

}  // namespace

void EventVocabularyUse::Tally(const EventNodeViewAsset& asset, std::set<std::string>& used) {
    auto* view = asset.SmartView();
    if (!view) return;
    if (auto& entry = view->GetEntryEventNode()) TallyNode(*entry, used);
    // Nodes that are not event nodes fail the cast and are left out.
    for (auto& node : view->NodeBases())
        if (auto* event = dynamic_cast<const EventNode*>(node.get())) TallyNode(*event, used);
}

void EventVocabularyUse::Report(const std::set<std::string>& used, std::vector<std::string>& errors) {
    auto& registry = NodeGraphRegistry::Instance();
    for (auto [kind, what] : {std::pair{NodeGraphRegistry::ClassKind::Condition, "condition"},
                              std::pair{NodeGraphRegistry::ClassKind::Result, "result"}})
        for (auto& [cls, method] : registry.Methods(kind)) {
            // Gives the form "condition Class.Name", the same key that TallyNode inserts.
            std::string name = std::string(what) + " " + cls + "." + method;
            if (!used.count(name)) errors.push_back("event graphs: the " + name + " is used by no graph");
        }
}

}  // namespace Halvoran::NodeEditor
