#pragma once
// A list of variables with a count per value type, so that added values get the
// names "<type><n>".
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "game/events/nodegraph/Variable.h"

namespace Halvoran::NodeEditor {

class VariableList {
public:
    const std::vector<std::shared_ptr<Corvane::NodeEditor::Runtime::VariableBase>>& Value() const {
        return m_Value;
    }
    template <typename T>
    void Add(T value) {
        int& n = m_TypeCount[typeid(T)];
        m_Value.push_back(Corvane::NodeEditor::Runtime::Variable<T>::Create(std::move(value), n));
        ++n;
    }

private:
    std::vector<std::shared_ptr<Corvane::NodeEditor::Runtime::VariableBase>> m_Value;
    std::map<std::type_index, int> m_TypeCount;
};

}  // namespace Halvoran::NodeEditor
