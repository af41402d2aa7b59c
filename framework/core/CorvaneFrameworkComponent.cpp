/*
 * Keeps the registry of main-layer components and launches them together. Awake files a component
 * under its exact dynamic type, lookups compare that type, and OnLauncher walks the entries in the
 * order they were added. An entry stays when its component is gone, so both walks skip a Ref that
 * gives null.
 */
#include "framework/core/CorvaneFrameworkComponent.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tasks/WhenAll.h"
#include "framework/core/FullTypeName.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Corvane::Framework::Runtime {
namespace {

struct Entry {
    std::type_index type;
    engine::Ref<CorvaneFrameworkComponent> component;
};

// Only ever added to; kept in the order the components woke.
std::vector<Entry>& Registry() {
    static std::vector<Entry> registry;
    return registry;
}

}  // namespace

void CorvaneFrameworkComponent::Awake() {
    RegisterComponent(this);
}

void CorvaneFrameworkComponent::RegisterComponent(CorvaneFrameworkComponent* component) {
    if (!component || component->IsDestroyed()) {
        engine::Log::Error("Corvane Framework component is invalid.");
        return;
    }
    // typeid on the dereferenced pointer gives the most derived type, which is what makes the
    // static_cast in the templated GetFrameworkComponent valid.
    std::type_index type(typeid(*component));
    for (auto& e : Registry())
        if (e.type == type) {
            engine::Log::Error(CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(
                "Corvane Framework component type '{0}' is already exist.",
                FullTypeName(typeid(*component))));
            return;
        }
    Registry().push_back({type, engine::Ref<CorvaneFrameworkComponent>(component)});
}

CorvaneFrameworkComponent* CorvaneFrameworkComponent::GetFrameworkComponent(std::type_index type) {
    // The types are compared for equality, not by inheritance, so a query by base class does not
    // find a derived component.
    for (auto& e : Registry())
        if (e.type == type) return e.component.Get();
    return nullptr;
}

std::vector<CorvaneFrameworkComponent*> CorvaneFrameworkComponent::Registered() {
    std::vector<CorvaneFrameworkComponent*> out;
    for (auto& e : Registry())
        if (auto* c = e.component.Get()) out.push_back(c);
    return out;
}

engine::Task<> CorvaneFrameworkComponent::OnLauncher() {
    std::vector<engine::Task<>> tasks;
    for (auto& e : Registry()) {
        auto* c = e.component.Get();
        if (!c) continue;
        engine::Log::Debug(FullTypeName(typeid(*c)));
        // Tasks are collected first and awaited together, so one component's wait does not hold up
        // the start of the next.
        tasks.push_back(c->Launcher());
    }
    co_await engine::WhenAll(std::move(tasks));
}

// Finishes at once, so a component with no launch work need not override it.
engine::Task<> CorvaneFrameworkComponent::Launcher() {
    co_return;
}

void CorvaneFrameworkComponent::ResetRegistryForTests() {
    Registry().clear();
}

}  // namespace Corvane::Framework::Runtime
