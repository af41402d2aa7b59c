#pragma once
// Base of the game-layer components (the UI component and the game's central
// component): plain objects created at start from the registered type list.
// Each registers by its exact type; a duplicate is logged and not registered,
// but still gets its per-frame and tear-down calls.
#include <memory>
#include <typeindex>
#include <vector>

namespace Corvane::Framework::Runtime::HotFix {

class CorvaneFrameworkHotFixComponent {
public:
    virtual ~CorvaneFrameworkHotFixComponent() = default;

    // Construction with the registration and hook-up the framework does for every game-layer component.
    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        Adopt(c);
        return c;
    }

    static void RegisterComponent(CorvaneFrameworkHotFixComponent* component);
    static CorvaneFrameworkHotFixComponent* GetFrameworkComponent(std::type_index type);
    template <typename T>
    static T* GetFrameworkComponent() {
        return static_cast<T*>(GetFrameworkComponent(std::type_index(typeid(T))));
    }
    // Writes "OnLauncher", then calls every registered component's Launcher in order without waiting.
    static void OnLauncher();
    static void ResetRegistryForTests();

    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void Launcher() {}

private:
    static void Adopt(std::shared_ptr<CorvaneFrameworkHotFixComponent> component);
};

}  // namespace Corvane::Framework::Runtime::HotFix
