#pragma once
// One text argument of an event node: a registered member of a graph variable's
// value whose text fills a placeholder of the node's title or content.
#include <any>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::NodeEditor::Runtime {
class VariableBase;
}

namespace Halvoran::NodeEditor {

class Args {
public:
    std::string m_VariableType;  // the registered value type of the chosen variable
    std::string m_VariableName;
    std::string m_MemberName;
    std::vector<std::any> m_MemberParam;

    // The member's text for that variable; none without a variable or a member of that name. Throws
    // when the member gives nothing that has a text form.
    std::optional<std::string> GetValue(Corvane::NodeEditor::Runtime::VariableBase* variable) const;
};

}  // namespace Halvoran::NodeEditor
