#pragma once
// Base of configuration objects placed in the scene (such as the UI's
// configuration); registered under their full type name when they wake, so a
// game-layer component can be constructed with its configuration.
#include <string>

#include "engine/core/Component.h"

namespace Corvane::Framework::Runtime {

class ComponentConfig : public engine::Component {
public:
    static void RegisterComponent(ComponentConfig* config);
    static ComponentConfig* GetComponentConfig(const std::string& fullTypeName);
    template <typename T>
    static T* GetComponentConfig();
    static void ResetRegistryForTests();

protected:
    void Awake() override { RegisterComponent(this); }
};

}  // namespace Corvane::Framework::Runtime

#include "framework/core/FullTypeName.h"

template <typename T>
T* Corvane::Framework::Runtime::ComponentConfig::GetComponentConfig() {
    return dynamic_cast<T*>(GetComponentConfig(FullTypeName(typeid(T))));
}
