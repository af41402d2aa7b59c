/*
 * Waits on the signal list until the target's destroy listener wakes the task. The listener and
 * the awaiter share a slot, which Detach empties so that a late listener call finds nothing.
 */
#include "engine/tasks/DestroyAwaiter.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/WaitQueues.h"

namespace engine {

DestroyAwaiter::DestroyAwaiter(GameObject* target, CancellationToken token)
    : TaskWait(std::move(token)), rawTarget_(target) {
    waitKind = WaitKind::Signal;
}

DestroyAwaiter::~DestroyAwaiter() {
    Detach();
}

bool DestroyAwaiter::await_ready() {
    if (CheckCanceled()) return true;
    return !rawTarget_ || rawTarget_->IsDestroyed();
}

bool DestroyAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    target_ = rawTarget_->weak_from_this();
    // Comes before the listener is added, so a refused suspension leaves nothing to detach.
    if (!Suspend(awaiting, WaitQueues::Get().taskSignals)) return false;
    slot_ = std::make_shared<DestroyAwaiter*>(this);
    listener_ = rawTarget_->AddDestroyListener([slot = slot_] {
        // The slot is emptied before Wake, because the resumed task may destroy this awaiter.
        if (DestroyAwaiter* self = *slot) {
            *slot = nullptr;
            self->Wake();
        }
    });
    return true;
}

void DestroyAwaiter::Detach() {
    if (slot_) *slot_ = nullptr;
    slot_.reset();
    if (listener_ != 0) {
        if (auto target = target_.lock()) target->RemoveDestroyListener(listener_);
        listener_ = 0;
    }
}

}  // namespace engine
