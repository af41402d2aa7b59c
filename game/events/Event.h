#pragma once
// One run of an event graph: it shows a node as an event item whose options are the node's children that
// may be offered now, waits for the choice, runs the chosen child's results and goes on with that child
// until the chain ends. On the way it collects the children that fall due later (pending nodes), which
// the starter hands to the random-event manager once the run has ended. A timed root becomes a button
// on the main window instead of a choice.
#include <any>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "game/events/AfterEventNodeId.h"
#include "game/events/EventNodeId.h"
#include "game/events/EventNodeViewAsset.h"

namespace Halvoran {
class EventItemLogic;
}

namespace Halvoran::NodeEditor {

class Event : public std::enable_shared_from_this<Event> {
public:
    using NodePtr = std::shared_ptr<EventNode>;
    // Offered children grouped by their title, in the order the titles were first met.
    using Groups = std::vector<std::pair<std::string, std::vector<NodePtr>>>;

    // Throws std::runtime_error when two variables of the graph share a name.
    static std::shared_ptr<Event> Create(std::shared_ptr<EventNodeViewAsset> asset);

    const std::shared_ptr<EventNodeViewAsset>& Asset() const { return m_EventNodeViewAsset; }
    std::vector<EventNodeId>& UntilNodeIds() { return m_UntilNodeIds; }
    std::vector<AfterEventNodeId>& AfterNodeIds() { return m_AfterNodeIds; }
    const std::map<std::string, std::any>& VariableDic() const { return m_VariableDic; }

    // True when no variable had nothing for its value when the event was built.
    bool IsValid() const;
    // The entry node's conditions against the graph's variables.
    bool CheckEntry();
    // Lets the graph's variables produce afresh.
    void Reset();
    // Shows the entry node (or the given node); completes when the chain from it has ended.
    engine::Task<> Trigger();
    engine::Task<> Trigger(NodePtr rootNode);
    engine::Task<> Show(NodePtr rootNode);
    // Records the pending children of the node on the way.
    Groups CalcAvailableNode(const EventNode& rootNode);
    // Whatever the child's kind or conditions.
    bool JudgeHasChildNodes(const EventNode& node) const;

    // GUIDs of the graphs shown as a choice or a timed button since the program started.
    static const std::set<std::string>& ShownGraphs();
    // How a starter reports a run that ended early: an error, or quietly when its tip or button went away
    // (the life ended under it).
    static void LogEnded(const std::string& what, const std::exception& e);

private:
    explicit Event(std::shared_ptr<EventNodeViewAsset> asset);
    const ConditionBase::Variables& Variables() const;
    static engine::Task<> ShowNode(std::shared_ptr<Event> self, NodePtr node);
    static engine::Task<bool> ChooseNode(std::shared_ptr<Event> self, NodePtr node,
                                         engine::TaskCompletionSource<> offered);
    // Places the timed button; false when no button can carry the options.
    bool StartIntervalButton(const EventNode& node, const std::shared_ptr<EventItemLogic>& item,
                             const engine::TaskCompletionSource<>& done);

    std::shared_ptr<EventNodeViewAsset> m_EventNodeViewAsset;
    std::vector<EventNodeId> m_UntilNodeIds;
    std::vector<AfterEventNodeId> m_AfterNodeIds;
    std::map<std::string, std::any> m_VariableDic;
};

}  // namespace Halvoran::NodeEditor
