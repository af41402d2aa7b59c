#pragma once
// A graph: nodes and directed connections in the order they were added, free tags
// and the graph's variables. At run time it is read-only shared data; the adding and
// removing operations and the callbacks serve authoring.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/events/nodegraph/NodeConnection.h"
#include "game/events/nodegraph/VariableView.h"

namespace Corvane::NodeEditor::Runtime {

class NodeView {
public:
    using NodePtr = std::shared_ptr<NodeBase>;
    using ConnectionPtr = std::shared_ptr<NodeConnection>;

    NodeView() : m_VariableView(std::make_shared<VariableView>()) {}
    virtual ~NodeView() = default;

    std::vector<std::string>& Tags() { return m_Tags; }
    const std::vector<std::string>& Tags() const { return m_Tags; }
    const std::shared_ptr<VariableView>& GetVariableView() const { return m_VariableView; }
    void SetVariableView(std::shared_ptr<VariableView> view) { m_VariableView = std::move(view); }
    const std::vector<NodePtr>& NodeBases() const { return m_NodeBases; }
    const std::vector<ConnectionPtr>& NodeConnections() const { return m_NodeConnections; }

    std::function<void(const NodePtr&)> OnAddNode, OnRemoveNode;
    std::function<void(const ConnectionPtr&)> OnAddNodeConnection, OnRemoveNodeConnection;

    virtual std::vector<NodePtr> TotalNodeBases() const { return m_NodeBases; }
    virtual void Reset();
    virtual NodePtr AddNode(NodePtr node);
    virtual NodePtr FindNode(const Guid& id) const;
    virtual bool RemoveNode(const Guid& id);
    virtual ConnectionPtr AddConnection(const NodeBase& source, const NodeBase& destination);
    virtual std::vector<ConnectionPtr> FindConnection(const NodeBase& source) const;
    virtual bool RemoveConnection(const Guid& id);
    virtual bool IsConnectionExist(const NodeBase& source, const NodeBase& destination) const;
    // A node's children in connection-list order; a connection to a missing node is skipped.
    std::vector<NodePtr> FindChildNodes(const NodeBase& node) const;
    // Exactly that class; a node of a derived class does not count.
    bool ExistNodeType(std::type_index nodeClass) const;
    // Stored connections, as read from an asset.
    void AddLoadedConnection(ConnectionPtr connection) { m_NodeConnections.push_back(std::move(connection)); }

protected:
    std::vector<std::string> m_Tags;
    std::shared_ptr<VariableView> m_VariableView;
    std::vector<NodePtr> m_NodeBases;
    std::vector<ConnectionPtr> m_NodeConnections;
};

}  // namespace Corvane::NodeEditor::Runtime
