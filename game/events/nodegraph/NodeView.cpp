/*
 * Holds a graph's nodes and the connections between them, and tells listeners of each change. The
 * lists are updated before a callback runs, so a listener sees the new state. Connections know
 * their ends only by identifier, so walking to a child means finding the outgoing connections and
 * then looking up each destination.
 */
#include "game/events/nodegraph/NodeView.h"

#include <algorithm>

namespace Corvane::NodeEditor::Runtime {

// Drops the listeners only; nodes and connections stay.
void NodeView::Reset() {
    OnAddNode = nullptr;
    OnRemoveNode = nullptr;
    OnAddNodeConnection = nullptr;
    OnRemoveNodeConnection = nullptr;
}

NodeView::NodePtr NodeView::AddNode(NodePtr node) {
    m_NodeBases.push_back(node);
    if (OnAddNode) OnAddNode(node);
    return node;
}

NodeView::NodePtr NodeView::FindNode(const Guid& id) const {
    for (auto& node : TotalNodeBases())
        if (node && node->GetGuid() == id) return node;
    return nullptr;
}

bool NodeView::RemoveNode(const Guid& id) {
    auto it = std::find_if(m_NodeBases.begin(), m_NodeBases.end(),
                           [&](const NodePtr& n) { return n && n->GetGuid() == id; });
    if (it == m_NodeBases.end()) return false;
    // This copy keeps the node alive after the erase, for the callback below.
    NodePtr removed = *it;
    m_NodeBases.erase(it);
    // Runs backwards because RemoveConnection erases from this same list, and checks the index
    // again because a listener may remove more. With five connections, if the step at 4 ends up
    // removing three, two are left and indexes 3 and 2 are skipped.
    for (std::size_t i = m_NodeConnections.size(); i-- > 0;) {
        if (i >= m_NodeConnections.size()) continue;
        auto c = m_NodeConnections[i];
        if (c->SourceNode() == id || c->DestinationNode() == id) RemoveConnection(c->GetGuid());
    }
    // Comes last, so listeners hear of the lost connections before the lost node.
    if (OnRemoveNode) OnRemoveNode(removed);
    return true;
}

NodeView::ConnectionPtr NodeView::AddConnection(const NodeBase& source, const NodeBase& destination) {
    auto connection = std::make_shared<NodeConnection>(source, destination);
    m_NodeConnections.push_back(connection);
    if (OnAddNodeConnection) OnAddNodeConnection(connection);
    return connection;
}

// Returns a separate list, so a caller may remove connections while going through it.
std::vector<NodeView::ConnectionPtr> NodeView::FindConnection(const NodeBase& source) const {
    std::vector<ConnectionPtr> found;
    for (auto& c : m_NodeConnections)
        if (c->SourceNode() == source.GetGuid()) found.push_back(c);
    return found;
}

bool NodeView::RemoveConnection(const Guid& id) {
    auto it = std::find_if(m_NodeConnections.begin(), m_NodeConnections.end(),
                           [&](const ConnectionPtr& c) { return c->GetGuid() == id; });
    if (it == m_NodeConnections.end()) return false;
    ConnectionPtr removed = *it;
    m_NodeConnections.erase(it);
    if (OnRemoveNodeConnection) OnRemoveNodeConnection(removed);
    return true;
}

bool NodeView::IsConnectionExist(const NodeBase& source, const NodeBase& destination) const {
    for (auto& c : m_NodeConnections)
        if (c->SourceNode() == source.GetGuid() && c->DestinationNode() == destination.GetGuid()) return true;
    return false;
}

// Children come in connection order. One connected twice appears twice, and a destination that
// FindNode does not know is left out.
std::vector<NodeView::NodePtr> NodeView::FindChildNodes(const NodeBase& node) const {
    std::vector<NodePtr> children;
    for (auto& c : FindConnection(node))
        if (auto child = FindNode(c->DestinationNode())) children.push_back(child);
    return children;
}

bool NodeView::ExistNodeType(std::type_index nodeClass) const {
    // Compares the exact class of the object, so a node of a derived class does not count as its
    // base.
    for (auto& node : TotalNodeBases())
        if (node && std::type_index(typeid(*node)) == nodeClass) return true;
    return false;
}

}  // namespace Corvane::NodeEditor::Runtime
