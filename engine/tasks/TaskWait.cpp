/*
 * Carries a suspended coroutine from its wait list back to running. Suspend links it, then exactly
 * one of Wake, Fail or Cancel unlinks and resumes it, and Finish turns the recorded outcome into a
 * return or a throw.
 */
#include "engine/tasks/TaskWait.h"

#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/WaitList.h"

namespace engine {

TaskWait::~TaskWait() {
    Unlink();
    registration_.Dispose();
}

void TaskWait::Wake() {
    // Unlinking comes first: the wait lives in the coroutine's frame, which may be gone after
    // resume.
    Unlink();
    awaiting_.resume();
}

void TaskWait::Fail(std::exception_ptr error) {
    Unlink();
    error_ = std::move(error);
    awaiting_.resume();
}

void TaskWait::Cancel() {
    if (!IsLinked()) return;  // already resumed
    Unlink();
    Detach();
    canceled_ = true;
    // Inside Suspend the coroutine has not finished suspending: it just does not suspend.
    if (!suspending_) awaiting_.resume();
}

bool TaskWait::CheckCanceled() {
    if (token_.IsCancellationRequested()) canceled_ = true;
    return canceled_;
}

bool TaskWait::Suspend(std::coroutine_handle<> awaiting, WaitList& list) {
    awaiting_ = awaiting;
    list.PushBack(this);
    if (token_.CanBeCanceled()) {
        // Register may call Cancel at once, and Cancel ignores an unlinked wait, so PushBack must
        // come earlier.
        suspending_ = true;
        registration_ = token_.Register([this] { Cancel(); });
        suspending_ = false;
        if (canceled_) return false;
    }
    return true;
}

void TaskWait::Finish() {
    registration_.Dispose();
    if (error_) std::rethrow_exception(error_);
    if (canceled_) throw OperationCanceledException();
}

}  // namespace engine
