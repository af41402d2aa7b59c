/*
 * Maps type names to a factory, property setters and base types, all in one map shared by the
 * process. Registration fills it, and the template code queries it through FindFactory and
 * FindSetter. RegisterEngineComponents has to run before the first lookup of an engine type, which
 * FromJson sees to.
 */
#include "engine/templates/TemplateRegistry.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/registrations/EngineComponentRegistrations.h"

namespace engine {
namespace {

struct TypeEntry {
    TemplateRegistry::Factory factory;
    std::map<std::string, TemplateRegistry::Setter> setters;
    std::vector<std::string> bases;
};

std::map<std::string, TypeEntry>& Types() {
    static std::map<std::string, TypeEntry> types;
    return types;
}

}  // namespace

void TemplateRegistry::RegisterComponent(const std::string& type, Factory factory) {
    // Indexing creates a missing entry, so properties and bases may be registered before the
    // factory. Registering a type again replaces its factory.
    Types()[type].factory = std::move(factory);
}

void TemplateRegistry::RegisterProperty(const std::string& type, const std::string& property, Setter setter) {
    Types()[type].setters[property] = std::move(setter);
}

void TemplateRegistry::RegisterBase(const std::string& type, const std::string& baseType) {
    Types()[type].bases.push_back(baseType);
}

bool TemplateRegistry::HasComponent(const std::string& type) {
    return FindFactory(type) != nullptr;
}

bool TemplateRegistry::HasProperty(const std::string& type, const std::string& property) {
    return FindSetter(type, property) != nullptr;
}

const TemplateRegistry::Factory* TemplateRegistry::FindFactory(const std::string& type) {
    auto it = Types().find(type);
    // A type known only through properties or bases has an empty factory and counts as no
    // component. Bases are not searched, as they lend properties only. The pointer stays valid
    // because map entries do not move.
    return it == Types().end() || !it->second.factory ? nullptr : &it->second.factory;
}

const TemplateRegistry::Setter* TemplateRegistry::FindSetter(const std::string& type,
                                                             const std::string& property) {
    auto it = Types().find(type);
    if (it == Types().end()) return nullptr;
    auto s = it->second.setters.find(property);
    // A type's own setter wins over one from a base. Bases are then searched depth first in the
    // order they were registered, so they must not form a cycle.
    if (s != it->second.setters.end()) return &s->second;
    for (auto& base : it->second.bases)
        if (auto* found = FindSetter(base, property)) return found;
    return nullptr;
}

void TemplateRegistry::RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    // Hands back the transform the object already has, so a "Transform" entry configures it and
    // adds nothing.
    RegisterComponent("Transform", [](GameObject& go) -> Component* { return go.transform(); });
    Property<Transform>(
        "Transform", "localPosition",
        [](Transform& t, const nlohmann::json& v, TemplateContext& c) { t.SetLocalPosition(c.Vec3(v)); });
    Property<Transform>(
        "Transform", "localEulerZ",
        [](Transform& t, const nlohmann::json& v, TemplateContext& c) { t.SetLocalEulerZ(c.Float(v)); });
    Property<Transform>(
        "Transform", "localScale",
        [](Transform& t, const nlohmann::json& v, TemplateContext& c) { t.SetLocalScale(c.Vec3(v)); });
    RegisterUiComponents();
    RegisterWidgetComponents();
    RegisterAnimComponents();
    RegisterPhysics2DComponents();
    RegisterWorld2DComponents();
    RegisterAudioComponents();
}

}  // namespace engine
