/*
 * Keeps the game-layer components: a registry for lookup by exact type and a separate list that
 * owns them. Create goes through Adopt, which registers the component, stores it and hooks it to
 * the framework's update and destroy events. OnLauncher later calls the registered ones in
 * registration order.
 */
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"

#include "engine/core/Log.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/FullTypeName.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Corvane::Framework::Runtime::HotFix {
namespace {

// The pointer does not own; components made through Create are kept alive by Owned.
struct Entry {
    std::type_index type;
    CorvaneFrameworkHotFixComponent* component;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> registry;
    return registry;
}

// Game-layer components live for the whole run.
std::vector<std::shared_ptr<CorvaneFrameworkHotFixComponent>>& Owned() {
    static std::vector<std::shared_ptr<CorvaneFrameworkHotFixComponent>> owned;
    return owned;
}

}  // namespace

void CorvaneFrameworkHotFixComponent::Adopt(std::shared_ptr<CorvaneFrameworkHotFixComponent> component) {
    RegisterComponent(component.get());
    // Taken before the move empties the shared pointer; the listeners below capture it and rely on
    // Owned to keep the object alive.
    CorvaneFrameworkHotFixComponent* raw = component.get();
    Owned().push_back(std::move(component));
    CorvaneFramework::OnUpdate.AddListener([raw] { raw->Update(); });
    CorvaneFramework::OnFrameworkDestroy.AddListener([raw] { raw->OnDestroy(); });
}

void CorvaneFrameworkHotFixComponent::RegisterComponent(CorvaneFrameworkHotFixComponent* component) {
    if (!component) {
        engine::Log::Error("Corvane HotFix Framework component is invalid.");
        return;
    }
    // Dereferencing gives the object's dynamic type, not the base, so differently derived
    // components can coexist. The null check must come first, as typeid on a dereferenced null
    // pointer throws.
    std::type_index type(typeid(*component));
    for (auto& e : Registry())
        if (e.type == type) {
            engine::Log::Error(CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(
                "Corvane HotFix Framework component type '{0}' is already exist.",
                FullTypeName(typeid(*component))));
            return;
        }
    Registry().push_back({type, component});
}

CorvaneFrameworkHotFixComponent* CorvaneFrameworkHotFixComponent::GetFrameworkComponent(
    std::type_index type) {
    // Only the exact type matches; asking for a base class of a registered component gives null.
    for (auto& e : Registry())
        if (e.type == type) return e.component;
    return nullptr;
}

void CorvaneFrameworkHotFixComponent::OnLauncher() {
    engine::Log::Debug("OnLauncher");
    // Iterates over a copy, so a Launcher that registers another component cannot invalidate the
    // loop; the newcomer is not launched in this pass.
    auto entries = Registry();
    for (auto& e : entries) {
        engine::Log::Debug(FullTypeName(typeid(*e.component)));
        e.component->Launcher();
    }
}

void CorvaneFrameworkHotFixComponent::ResetRegistryForTests() {
    Registry().clear();
    Owned().clear();
}

}  // namespace Corvane::Framework::Runtime::HotFix
