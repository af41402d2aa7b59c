#pragma once
// The template part of NodeGraphRegistry that registers a value type with its JSON
// form and the parameter classes over it; include it where value types are registered.
#include <nlohmann/json.hpp>

#include "framework/utilities/RuntimeUtilities/Create.h"
#include "game/events/nodegraph/NodeGraphRegistry.h"
#include "game/events/nodegraph/VariableParam.h"

namespace Corvane::NodeEditor::Runtime {

template <typename T>
void NodeGraphRegistry::RegisterValueType(const std::string& name,
                                          std::function<T(const nlohmann::json&)> read,
                                          std::function<nlohmann::json(const T&)> write) {
    ValueType type;
    type.name = name;
    type.type = typeid(T);
    type.read = [read](const nlohmann::json& j) { return std::any(read(j)); };
    type.write = [write](const std::any& value) { return write(std::any_cast<const T&>(value)); };
    type.makeDefault = [] {
        return std::any(CorvaneUtility::Runtime::RuntimeUtilities::Create::CreateInstance<T>());
    };
    type.makeVariableParam = [] { return std::make_shared<VariableParam<T>>(); };
    type.makeMemberParam = [](const std::string& value) -> std::shared_ptr<IVariableParam> {
        if (value == "Int32") return std::make_shared<VariableParam<T, int>>();
        if (value == "Single") return std::make_shared<VariableParam<T, float>>();
        if (value == "Comparable") return std::make_shared<VariableParam<T, std::any>>();
        return nullptr;
    };
    AddValueType(std::move(type));
}

}  // namespace Corvane::NodeEditor::Runtime
