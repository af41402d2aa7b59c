#pragma once
// A directed connection that names its end nodes by identifier, never by reference.
#include "game/events/nodegraph/NodeBase.h"

namespace Corvane::NodeEditor::Runtime {

class NodeConnection : public Unit {
public:
    NodeConnection(const Guid& source, const Guid& destination)
        : m_SourceNode(source), m_DestinationNode(destination) {}
    NodeConnection(const NodeBase& source, const NodeBase& destination)
        : NodeConnection(source.GetGuid(), destination.GetGuid()) {}
    const Guid& SourceNode() const { return m_SourceNode; }
    const Guid& DestinationNode() const { return m_DestinationNode; }

private:
    Guid m_SourceNode;
    Guid m_DestinationNode;
};

}  // namespace Corvane::NodeEditor::Runtime
