/*
 * Keeps the entry node in a slot of its own beside the node list of NodeView, and leaves the other
 * nodes to the base class. TotalNodeBases puts the entry node last, while FindNode and RemoveNode
 * test it first.
 */
#include "game/events/EventNodeView.h"

namespace Halvoran::NodeEditor {

using Corvane::NodeEditor::Runtime::Guid;

std::vector<EventNodeView::NodePtr> EventNodeView::TotalNodeBases() const {
    std::vector<NodePtr> nodes = m_NodeBases;
    if (m_EntryEventNode) nodes.push_back(m_EntryEventNode);
    return nodes;
}

EventNodeView::NodePtr EventNodeView::FindNode(const Guid& id) const {
    if (m_EntryEventNode && m_EntryEventNode->GetGuid() == id) return m_EntryEventNode;
    return NodeView::FindNode(id);
}

EventNodeView::NodePtr EventNodeView::AddNode(NodePtr node) {
    // The type must match exactly: a class derived from EntryEventNode would go into the ordinary
    // list.
    if (node && typeid(*node) == typeid(EntryEventNode)) {
        if (m_EntryEventNode) return nullptr;
        m_EntryEventNode = std::static_pointer_cast<EntryEventNode>(node);
        if (OnAddNode) OnAddNode(node);
        return node;
    }
    return NodeView::AddNode(std::move(node));
}

bool EventNodeView::RemoveNode(const Guid& id) {
    if (m_EntryEventNode && m_EntryEventNode->GetGuid() == id) {
        // Keeps the node alive for the callback, which runs when the slot is already empty.
        NodePtr removed = m_EntryEventNode;
        m_EntryEventNode.reset();
        if (OnRemoveNode) OnRemoveNode(removed);
        return true;
    }
    return NodeView::RemoveNode(id);
}

}  // namespace Halvoran::NodeEditor
