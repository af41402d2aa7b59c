#pragma once
// A node parameter bound to a graph variable by name (the whole value or one member).
#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "game/events/nodegraph/MemberType.h"

namespace Corvane::NodeEditor::Runtime {

class VariableBase;

class IVariableParam {
public:
    virtual ~IVariableParam() = default;
    virtual MemberType GetMemberType() const = 0;
    virtual void SetMemberType(MemberType type) = 0;
    virtual bool IsDynamic() const = 0;
    virtual const std::string& DynamicName() const = 0;
    // Null unbinds; a variable of another value type throws std::invalid_argument.
    virtual void SetVariable(VariableBase* variable) = 0;
    virtual VariableBase* BoundVariable() const = 0;
    // The value type of the variable this parameter takes.
    virtual std::type_index ValueType() const = 0;

    // Stored form: variable name, member name and member arguments (empty for a whole variable).
    std::string m_VariableName;
    std::string m_MemberName;
    std::vector<std::any> m_MemberParam;
};

}  // namespace Corvane::NodeEditor::Runtime
