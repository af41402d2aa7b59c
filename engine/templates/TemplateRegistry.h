#pragma once
// Names of the component types and properties that templates may use. Each
// module registers its own components; a template naming anything not
// registered fails to load with its file and path.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class TemplateContext;

class TemplateRegistry {
public:
    // Adds the component to the object (or returns one it already has, such as the transform).
    using Factory = std::function<Component*(GameObject&)>;
    using Setter = std::function<void(Component&, const nlohmann::json&, TemplateContext&)>;

    static void RegisterComponent(const std::string& type, Factory factory);
    static void RegisterProperty(const std::string& type, const std::string& property, Setter setter);
    // Properties of `baseType` are accepted by `type` too (a Button has the Selectable's).
    static void RegisterBase(const std::string& type, const std::string& baseType);

    template <typename T>
    static void Register(const std::string& type) {
        RegisterComponent(type, [](GameObject& go) -> Component* { return go.AddComponent<T>(); });
    }
    template <typename T, typename F>
    static void Property(const std::string& type, const std::string& property, F&& apply) {
        RegisterProperty(
            type, property,
            [apply = std::forward<F>(apply)](Component& c, const nlohmann::json& v, TemplateContext& ctx) {
                apply(static_cast<T&>(c), v, ctx);
            });
    }

    static bool HasComponent(const std::string& type);
    static bool HasProperty(const std::string& type, const std::string& property);
    static const Factory* FindFactory(const std::string& type);
    static const Setter* FindSetter(const std::string& type, const std::string& property);

    // Registers the engine's own component types once (idempotent).
    static void RegisterEngineComponents();
};

}  // namespace engine
