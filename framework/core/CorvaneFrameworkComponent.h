#pragma once
// Base of the main-layer components placed in the start scene (splash, settings,
// save, localization, audio, advertising). Each registers itself by its exact
// type when it wakes; a second one of a type is logged and never launched.
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace Corvane::Framework::Runtime {

class CorvaneFrameworkComponent : public engine::Component {
public:
    static void RegisterComponent(CorvaneFrameworkComponent* component);
    static CorvaneFrameworkComponent* GetFrameworkComponent(std::type_index type);
    template <typename T>
    static T* GetFrameworkComponent() {
        return static_cast<T*>(GetFrameworkComponent(std::type_index(typeid(T))));
    }
    // Starts every registered component's Launcher in registration order and awaits them all.
    static engine::Task<> OnLauncher();
    // Registered components in the order they woke.
    static std::vector<CorvaneFrameworkComponent*> Registered();
    static void ResetRegistryForTests();

    virtual engine::Task<> Launcher();

protected:
    void Awake() override;
};

}  // namespace Corvane::Framework::Runtime
