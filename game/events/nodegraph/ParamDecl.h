#pragma once
// One declared parameter of a registered method: what an argument slot holds, and of
// which registered value type. Slots hold a plain value (Value), a StaticVariableParam
// (Static), a VariableParam<T> (Variable) or a VariableParam<T,V> (Member) whose V is
// "Int32", "Single" or "Comparable".
#include <string>

namespace Corvane::NodeEditor::Runtime {

struct ParamDecl {
    enum class Kind { Value, Static, Variable, Member };
    Kind kind = Kind::Value;
    std::string type;
    std::string memberValue;

    static ParamDecl Value(std::string type) { return {Kind::Value, std::move(type), {}}; }
    static ParamDecl Static() { return {Kind::Static, {}, {}}; }
    static ParamDecl Variable(std::string type) { return {Kind::Variable, std::move(type), {}}; }
    static ParamDecl Member(std::string type, std::string value) {
        return {Kind::Member, std::move(type), std::move(value)};
    }
};

}  // namespace Corvane::NodeEditor::Runtime
