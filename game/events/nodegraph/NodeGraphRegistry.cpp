/*
 * Keeps the tables that the names in a graph are resolved against. Registration fills them; the
 * Find methods only read, and answer null or an empty list for an unknown name instead of adding
 * an entry. Value types can be reached by name or by C++ type, while members and methods are filed
 * under the name of their owner. The pointers handed out refer into these tables, so the registry
 * keeps ownership.
 */
#include "game/events/nodegraph/NodeGraphRegistry.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/events/nodegraph/NodeGraphRegistryTypes.h"

namespace Corvane::NodeEditor::Runtime {
namespace {

using json = nlohmann::json;

// Reads a number and throws with the caller's wording when the JSON does not fit. A whole-number T
// refuses any fraction form, so 3.0 fails for int, while a float or double also takes a plain 3.
template <typename T>
T Number(const json& j, const char* what) {
    if (!j.is_number()) throw std::runtime_error(std::string("expected ") + what);
    if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) throw std::runtime_error(std::string("expected ") + what);
    }
    return j.get<T>();
}

}  // namespace

// The registry is built on the first call, so the basic value types are in place before a caller
// can register or look up anything.
NodeGraphRegistry& NodeGraphRegistry::Instance() {
    static NodeGraphRegistry registry;
    return registry;
}

NodeGraphRegistry::NodeGraphRegistry() {
    RegisterValueType<bool>(
        "Boolean",
        [](const json& j) {
            if (!j.is_boolean()) throw std::runtime_error("expected true or false");
            return j.get<bool>();
        },
        [](const bool& v) { return json(v); });
    RegisterValueType<int>(
        "Int32", [](const json& j) { return Number<int>(j, "a whole number"); },
        [](const int& v) { return json(v); });
    RegisterValueType<float>(
        "Single", [](const json& j) { return Number<float>(j, "a number"); },
        [](const float& v) { return json(v); });
    RegisterValueType<double>(
        "Double", [](const json& j) { return Number<double>(j, "a number"); },
        [](const double& v) { return json(v); });
    RegisterValueType<std::string>(
        "String",
        [](const json& j) {
            if (!j.is_string()) throw std::runtime_error("expected a text");
            return j.get<std::string>();
        },
        [](const std::string& v) { return json(v); });
}

// Fills both indexes, which must stay in step: the C++ type leads to the name, and the name to the
// entry. Registering a name again replaces its entry, and a C++ type registered under two names
// resolves to the later one.
void NodeGraphRegistry::AddValueType(ValueType type) {
    typeNames_[type.type] = type.name;
    std::string name = type.name;
    valueTypes_[name] = std::move(type);
}

void NodeGraphRegistry::RegisterMember(const std::string& valueType, Member member) {
    auto& list = members_[valueType];
    for (auto& m : list)
        if (m.name == member.name) {
            // A repeated name takes over the old slot, so names stay unique within a value type
            // and the registration order holds.
            m = std::move(member);
            return;
        }
    // Growth may move the whole list, so pointers from FindMembers should not be kept across the
    // registration of another member of this value type.
    list.push_back(std::move(member));
}

void NodeGraphRegistry::RegisterClass(ClassKind kind, Class cls) {
    std::string name = cls.name;
    // The kind is part of the key, so a condition and a result may share a name. A repeat within
    // one kind replaces the earlier class.
    classes_[{kind, name}] = std::move(cls);
}

void NodeGraphRegistry::RegisterMethod(ClassKind kind, const std::string& className, Method method) {
    std::string name = method.name;
    // The class need not be registered first: its method table is made on first use.
    methods_[{kind, className}][name] = std::move(method);
}

const NodeGraphRegistry::ValueType* NodeGraphRegistry::FindValueType(const std::string& name) const {
    auto it = valueTypes_.find(name);
    return it == valueTypes_.end() ? nullptr : &it->second;
}

// Goes through the name, so it returns whatever entry that name holds now.
const NodeGraphRegistry::ValueType* NodeGraphRegistry::FindValueType(std::type_index type) const {
    auto it = typeNames_.find(type);
    return it == typeNames_.end() ? nullptr : FindValueType(it->second);
}

const NodeGraphRegistry::Class* NodeGraphRegistry::FindClass(ClassKind kind, const std::string& name) const {
    auto it = classes_.find({kind, name});
    return it == classes_.end() ? nullptr : &it->second;
}

const NodeGraphRegistry::Method* NodeGraphRegistry::FindMethod(ClassKind kind, const std::string& className,
                                                               const std::string& name) const {
    auto cls = methods_.find({kind, className});
    if (cls == methods_.end()) return nullptr;
    auto it = cls->second.find(name);
    return it == cls->second.end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, std::string>> NodeGraphRegistry::Methods(ClassKind kind) const {
    std::vector<std::pair<std::string, std::string>> all;
    // The map is sorted by kind, then class, and the inner one by method, which gives the promised
    // order without a sort.
    for (auto& [key, methods] : methods_)
        if (key.first == kind)
            for (auto& [name, method] : methods) all.emplace_back(key.second, name);
    return all;
}

std::vector<const NodeGraphRegistry::Member*> NodeGraphRegistry::FindMembers(const std::string& valueType,
                                                                             const std::string& name) const {
    std::vector<const Member*> found;
    auto it = members_.find(valueType);
    if (it == members_.end()) return found;
    for (auto& m : it->second)
        if (m.name == name) found.push_back(&m);
    return found;
}

std::vector<const NodeGraphRegistry::Member*> NodeGraphRegistry::FindMembers(std::type_index valueType,
                                                                             const std::string& name) const {
    auto it = typeNames_.find(valueType);
    if (it == typeNames_.end()) return {};
    return FindMembers(it->second, name);
}

}  // namespace Corvane::NodeEditor::Runtime
