/*
 * Runs a group's own life cycle and, on request, steps it from the framework's per-frame event.
 * That subscription lives in a detached coroutine which ends when the group's object is destroyed.
 */
#include "framework/ui/UIGroupBase.h"

#include <memory>

#include "engine/tasks/Detached.h"
#include "engine/tasks/WaitDestroyed.h"
#include "framework/core/CorvaneFramework.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
namespace {

// The per-frame event holds the group, as nothing else may.
engine::Detached StepUntilDestroyed(std::shared_ptr<UIGroupBase> group, engine::GameObject* object) {
    int id = CorvaneFramework::OnUpdate.AddListener([group] { group->OnUpdate(); });
    // Leaves the listener's copy as the only reference held here, so removing the listener also
    // lets go of the group.
    group.reset();
    struct Unsubscribe {
        int id;
        // Runs as the coroutine's locals are destroyed, after the wait below has ended.
        ~Unsubscribe() { CorvaneFramework::OnUpdate.RemoveListener(id); }
    } unsubscribe{id};
    co_await engine::WaitDestroyed(object);
}

}  // namespace

void UIGroupBase::OnInit(const std::any& userData) {
    UIBase::OnInit(userData);
    InitSubUIGroup(userData);
}

void UIGroupBase::OnUpdate() {
    UpdateSubUIGroup();
}

void UIGroupBase::Open(const std::any& userData) {
    if (engine::GameObject* go = EngineObject()) go->SetActive(true);
    OnOpen(userData);
}

// closeComplete runs before OnClose, so the callback sees a hidden group whose OnClose work is
// still to come.
void UIGroupBase::Close(const std::any& userData, const std::function<void()>& closeComplete) {
    if (engine::GameObject* go = EngineObject()) go->SetActive(false);
    if (closeComplete) closeComplete();
    OnClose(userData);
}

void UIGroupBase::RegisterUpdateEvent() {
    StepUntilDestroyed(std::static_pointer_cast<UIGroupBase>(shared_from_this()), EngineObject());
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI
