#pragma once
// Base of the awaiters a task suspends on: remembers the waiting coroutine, links it into
// a scheduler list, and resumes it normally, with an error, or with a cancellation (from
// its token or from Scheduler::CancelAll). It lives in the awaiting coroutine's frame.
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/tasks/CancellationRegistration.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitNode.h"

namespace engine {

class WaitList;

class TaskWait : public WaitNode {
public:
    explicit TaskWait(CancellationToken token) : token_(std::move(token)) {}
    virtual ~TaskWait();
    TaskWait(const TaskWait&) = delete;
    TaskWait& operator=(const TaskWait&) = delete;

    // Scheduler side.
    void Wake();
    void Fail(std::exception_ptr error);
    void Cancel();

protected:
    // True when the token is already cancelled; the wait then ends without suspending.
    bool CheckCanceled();
    // Links the wait and registers the token; false when the token cancelled meanwhile.
    bool Suspend(std::coroutine_handle<> awaiting, WaitList& list);
    // await_resume: throws the error or OperationCanceledException.
    void Finish();
    // Undoes registrations elsewhere when the wait is cancelled.
    virtual void Detach() {}

private:
    std::coroutine_handle<> awaiting_;
    CancellationToken token_;
    CancellationRegistration registration_;
    std::exception_ptr error_;
    bool canceled_ = false;
    bool suspending_ = false;
};

}  // namespace engine
