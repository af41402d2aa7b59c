#pragma once
// The closed list of names that authored graphs may use: value types, variable,
// condition and result classes, the methods of those classes (producers, conditions,
// results) and the readable and writable members of value types. Graph data may come
// with content updates, so nothing is looked up beyond what the owning features
// register here; a graph naming anything else is refused when it loads.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/events/nodegraph/MemberType.h"
#include "game/events/nodegraph/ParamDecl.h"

namespace Corvane::NodeEditor::Runtime {

class IVariableParam;
class VariableBase;

class NodeGraphRegistry {
public:
    enum class ClassKind { Variable, Condition, Result };

    struct ValueType {
        std::string name;
        std::type_index type = typeid(void);
        // Throws std::runtime_error with a short message when the JSON does not fit.
        std::function<std::any(const nlohmann::json&)> read;
        std::function<nlohmann::json(const std::any&)> write;
        std::function<std::any()> makeDefault;
        std::function<std::shared_ptr<IVariableParam>()> makeVariableParam;
        // V: "Int32", "Single" or "Comparable"; null for another.
        std::function<std::shared_ptr<IVariableParam>(const std::string& memberValue)> makeMemberParam;
    };
    struct Member {
        std::string name;
        std::string label;
        MemberType memberType = MemberType::Get;  // Set: may be written too
        std::string valueType;
        bool isMethod = false;
        std::vector<std::string> paramTypes;
        std::function<std::any(const std::any& self, const std::vector<std::any>& args)> get;
        std::function<void(const std::any& self, const std::any& value)> set;
    };
    struct Method {
        std::string name;
        std::string label;
        std::vector<ParamDecl> params;
        // `self` is the variable, condition or result the method belongs to.
        std::function<std::any(void* self, std::vector<std::any>& args)> call;
    };
    struct Class {
        std::string name;
        std::string valueType;  // variable classes: the type of their value
        std::function<std::shared_ptr<void>()> make;
    };

    static NodeGraphRegistry& Instance();

    template <typename T>
    void RegisterValueType(const std::string& name, std::function<T(const nlohmann::json&)> read,
                           std::function<nlohmann::json(const T&)> write);
    void RegisterMember(const std::string& valueType, Member member);
    void RegisterClass(ClassKind kind, Class cls);
    void RegisterMethod(ClassKind kind, const std::string& className, Method method);

    const ValueType* FindValueType(const std::string& name) const;
    const ValueType* FindValueType(std::type_index type) const;
    const Class* FindClass(ClassKind kind, const std::string& name) const;
    const Method* FindMethod(ClassKind kind, const std::string& className, const std::string& name) const;
    // Every method of every class of that kind as (class, method), in name order.
    std::vector<std::pair<std::string, std::string>> Methods(ClassKind kind) const;
    // Every member of that name, in registration order.
    std::vector<const Member*> FindMembers(const std::string& valueType, const std::string& name) const;
    std::vector<const Member*> FindMembers(std::type_index valueType, const std::string& name) const;

private:
    NodeGraphRegistry();
    void AddValueType(ValueType type);

    std::map<std::string, ValueType> valueTypes_;
    std::map<std::type_index, std::string> typeNames_;
    std::map<std::string, std::vector<Member>> members_;
    std::map<std::pair<ClassKind, std::string>, Class> classes_;
    std::map<std::pair<ClassKind, std::string>, std::map<std::string, Method>> methods_;
};

}  // namespace Corvane::NodeEditor::Runtime
