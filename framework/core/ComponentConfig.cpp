/*
 * Keeps a process-wide map from dotted type name to the one configuration object of that type. The
 * base Awake adds an object through RegisterComponent, and the lookups find it by the same
 * FullTypeName spelling. The first object of a type wins.
 */
#include "framework/core/ComponentConfig.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Corvane::Framework::Runtime {
namespace {
std::map<std::string, engine::Ref<ComponentConfig>>& Registry() {
    static std::map<std::string, engine::Ref<ComponentConfig>> registry;
    return registry;
}
}  // namespace

void ComponentConfig::RegisterComponent(ComponentConfig* config) {
    if (!config || config->IsDestroyed()) {
        engine::Log::Error("Component Config is invalid.");
        return;
    }
    // The dynamic type gives the name, so a subclass is filed under its own name and a lookup by
    // its base type does not find it.
    std::string name = FullTypeName(typeid(*config));
    if (Registry().count(name)) {
        engine::Log::Error(CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(
            "Component Config type '{0}' is already exist.", name));
        return;
    }
    Registry()[name] = engine::Ref<ComponentConfig>(config);
}

ComponentConfig* ComponentConfig::GetComponentConfig(const std::string& fullTypeName) {
    auto it = Registry().find(fullTypeName);
    return it == Registry().end() ? nullptr : it->second.Get();
}

void ComponentConfig::ResetRegistryForTests() {
    Registry().clear();
}

}  // namespace Corvane::Framework::Runtime
