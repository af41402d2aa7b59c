#pragma once
// The variables a graph owns, in authoring order; names are unique within it.
#include <memory>
#include <vector>

#include "game/events/nodegraph/VariableBase.h"

namespace Corvane::NodeEditor::Runtime {

class VariableView {
public:
    std::vector<std::shared_ptr<VariableBase>>& VariableBases() { return m_VariableBases; }
    const std::vector<std::shared_ptr<VariableBase>>& VariableBases() const { return m_VariableBases; }
    void Reset() {
        for (auto& v : m_VariableBases)
            if (v) v->Reset();
    }

private:
    std::vector<std::shared_ptr<VariableBase>> m_VariableBases;
};

}  // namespace Corvane::NodeEditor::Runtime
