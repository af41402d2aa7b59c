/*
 * Decides whether a frame, time or condition wait must suspend, and files it in the matching
 * queue. A cancelled token or a condition already met skips the queue; otherwise the frame and
 * deadline are filled in before Suspend links the node.
 */
#include "engine/tasks/WaitAwaiter.h"

#include "engine/core/Time.h"
#include "engine/tasks/WaitQueues.h"

namespace engine {

WaitAwaiter::WaitAwaiter(WaitKind kind, double seconds, const std::function<bool()>* predicate, bool negate,
                         CancellationToken token)
    : TaskWait(std::move(token)), seconds_(seconds > 0 ? seconds : 0) {
    waitKind = kind;
    this->predicate = predicate;
    this->negate = negate;
}

bool WaitAwaiter::await_ready() {
    if (CheckCanceled()) return true;
    // A condition that already holds lets the task go on without waiting for a frame.
    if (waitKind == WaitKind::Condition) return (*predicate)() != negate;
    return false;
}

bool WaitAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    auto& queues = WaitQueues::Get();
    frame = queues.RegistrationFrame();
    // Counted from suspension: at time 10, a wait of 2 seconds is due at 12.
    if (waitKind == WaitKind::ScaledTime) deadline = Time::time() + seconds_;
    if (waitKind == WaitKind::RealTime) deadline = Time::unscaledTime() + seconds_;
    WaitList& list = waitKind == WaitKind::EndOfFrame ? queues.tasksEndOfFrame : queues.tasksAfterUpdate;
    return Suspend(awaiting, list);
}

}  // namespace engine
