/*
 * Turns a registered member of a graph variable's value into text: the variable's value type and
 * the member name select the registry entry, whose getter reads the value.
 */
#include "game/events/Args.h"

#include <stdexcept>

#include "game/events/nodegraph/AnyValue.h"
#include "game/events/nodegraph/NodeGraphRegistry.h"
#include "game/events/nodegraph/VariableBase.h"

namespace Halvoran::NodeEditor {

using namespace Corvane::NodeEditor::Runtime;

std::optional<std::string> Args::GetValue(VariableBase* variable) const {
    if (!variable) return std::nullopt;
    auto members = NodeGraphRegistry::Instance().FindMembers(variable->GetValueType(), m_MemberName);
    if (members.empty()) return std::nullopt;
    std::any self = variable->GetValue();
    // When several members are found under the name, the first one is read.
    std::any value = members.front()->get(self, m_MemberParam);
    std::string text;
    if (!AnyValue::TryText(value, text))
        throw std::runtime_error("argument \"" + m_VariableName + "." + m_MemberName + "\" gives no text");
    return text;
}

}  // namespace Halvoran::NodeEditor
