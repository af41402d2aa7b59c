#pragma once
// An event graph: a node view whose entry node sits outside the node list and is
// found last by every lookup.
#include <memory>

#include "game/events/EntryEventNode.h"
#include "game/events/nodegraph/NodeView.h"

namespace Halvoran::NodeEditor {

class EventNodeView : public Corvane::NodeEditor::Runtime::NodeView {
public:
    EventNodeView() : m_EntryEventNode(std::make_shared<EntryEventNode>(std::pair<float, float>{0, 0})) {}

    const std::shared_ptr<EntryEventNode>& GetEntryEventNode() const { return m_EntryEventNode; }
    void SetEntryEventNode(std::shared_ptr<EntryEventNode> entry) { m_EntryEventNode = std::move(entry); }

    std::vector<NodePtr> TotalNodeBases() const override;
    NodePtr FindNode(const Corvane::NodeEditor::Runtime::Guid& id) const override;
    // An entry node fills the empty entry slot and gives none when there is one already.
    NodePtr AddNode(NodePtr node) override;
    bool RemoveNode(const Corvane::NodeEditor::Runtime::Guid& id) override;

private:
    std::shared_ptr<EntryEventNode> m_EntryEventNode;
};

}  // namespace Halvoran::NodeEditor
