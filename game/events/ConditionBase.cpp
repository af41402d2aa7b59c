/*
 * Evaluates stored conditions by name through the node graph registry. For each non-null condition
 * in turn, CheckCondition looks up the method, binds the dynamic parameters to the given
 * variables, if there are any, and calls it; the answers are joined into one flag.
 */
#include "game/events/ConditionBase.h"

#include <stdexcept>

#include "game/events/nodegraph/IVariableParam.h"
#include "game/events/nodegraph/VariableBase.h"

namespace Halvoran::NodeEditor {

using Corvane::NodeEditor::Runtime::IVariableParam;
using Corvane::NodeEditor::Runtime::NodeGraphRegistry;

const NodeGraphRegistry::Method* ConditionBase::GetVariableMethodInfo() const {
    if (m_ConditionName.empty()) return nullptr;
    return NodeGraphRegistry::Instance().FindMethod(NodeGraphRegistry::ClassKind::Condition, ClassName(),
                                                    m_ConditionName);
}

std::any ConditionBase::GetPara(std::size_t index) const {
    // An index past the end gives an empty value, not an exception.
    return index < m_ConditionPara.size() ? m_ConditionPara[index] : std::any();
}

void BindVariableParams(std::vector<std::any>& slots, const ConditionBase::Variables* variables) {
    if (!variables) return;
    for (auto& slot : slots) {
        auto* param = std::any_cast<std::shared_ptr<IVariableParam>>(&slot);
        // Slots that hold operators, static values or parameters that are not dynamic are left
        // alone.
        if (!param || !*param || !(*param)->IsDynamic()) continue;
        // Stays null when no name matches, which also replaces a binding left from an earlier
        // call.
        Corvane::NodeEditor::Runtime::VariableBase* found = nullptr;
        for (auto& v : *variables)
            if (v && v->Name() == (*param)->DynamicName()) {
                found = v.get();
                break;
            }
        (*param)->SetVariable(found);
    }
}

bool ConditionBase::CheckCondition(const std::vector<std::shared_ptr<ConditionBase>>& conditions,
                                   const Variables* variables) {
    bool total = true;
    for (auto& condition : conditions) {
        // A null entry counts as a condition that holds.
        if (!condition) continue;
        auto* method = condition->GetVariableMethodInfo();
        if (!method)
            throw std::runtime_error("condition \"" + condition->m_ConditionName + "\" is not a method of " +
                                     condition->ClassName());
        BindVariableParams(condition->m_ConditionPara, variables);
        std::any result = method->call(condition.get(), condition->m_ConditionPara);
        // An exact bool is needed; an int of 1 is no flag. Throwing here ends the list after
        // earlier conditions have had their side effects.
        const bool* holds = std::any_cast<bool>(&result);
        if (!holds)
            throw std::runtime_error("condition \"" + condition->m_ConditionName + "\" does not give a flag");
        // Evaluated before combining: every condition runs.
        total = *holds && total;
    }
    return total;
}

}  // namespace Halvoran::NodeEditor
