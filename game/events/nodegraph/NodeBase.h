#pragma once
// A node of a graph: an identified unit with its place on the authoring canvas.
#include <utility>

#include "game/events/nodegraph/Unit.h"

namespace Corvane::NodeEditor::Runtime {

class NodeBase : public Unit {
public:
    explicit NodeBase(std::pair<float, float> position = {0, 0}) : m_Position(position) {}
    const std::pair<float, float>& Position() const { return m_Position; }
    void SetPosition(std::pair<float, float> position) { m_Position = position; }
    virtual void Dispose() {}

protected:
    std::pair<float, float> m_Position;
};

}  // namespace Corvane::NodeEditor::Runtime
