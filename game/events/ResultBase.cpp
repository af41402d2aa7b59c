/*
 * Resolves stored results to registered methods and runs them one after another in a coroutine.
 * For each entry the variables are bound into its stored arguments before the method is called
 * with them.
 */
#include "game/events/ResultBase.h"

#include <optional>
#include <stdexcept>

namespace Halvoran::NodeEditor {

using Corvane::NodeEditor::Runtime::NodeGraphRegistry;

const NodeGraphRegistry::Method* ResultBase::GetVariableMethodInfo() const {
    if (m_ResultName.empty()) return nullptr;
    return NodeGraphRegistry::Instance().FindMethod(NodeGraphRegistry::ClassKind::Result, ClassName(),
                                                    m_ResultName);
}

std::any ResultBase::GetPara(std::size_t index) const {
    return index < m_ResultPara.size() ? m_ResultPara[index] : std::any();
}

engine::Task<> ResultBase::InvokeResult(std::vector<std::shared_ptr<ResultBase>> results,
                                        const ConditionBase::Variables* variables) {
    // The variables are copied: the caller's list may be gone before a later result runs.
    std::optional<ConditionBase::Variables> kept;
    if (variables) kept = *variables;
    for (auto& result : results) {
        // Null entries are skipped, but an unknown name ends the run; results that already ran
        // keep their effect.
        if (!result) continue;
        auto* method = result->GetVariableMethodInfo();
        if (!method)
            throw std::runtime_error("result \"" + result->m_ResultName + "\" is not a method of " +
                                     result->ClassName());
        BindVariableParams(result->m_ResultPara, kept ? &*kept : nullptr);
        std::any value = method->call(result.get(), result->m_ResultPara);
        // The pointer form of any_cast gives null for a method that returned no task, so such a
        // result finishes at once.
        if (auto* task = std::any_cast<engine::Task<>>(&value)) co_await *task;
    }
}

}  // namespace Halvoran::NodeEditor
