/*
 * Settles a task's shared state and accounts for its failure. The outcome is stored first, then
 * Complete turns it into a status and releases the waiting coroutines. Rethrow and Exception mark
 * a finished outcome as observed, and so does the report of a forgotten task, which keeps the
 * destructor from logging it again. Publish brings the completion to the main thread.
 */
#include "engine/tasks/TaskStateBase.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/tasks/OperationCanceledException.h"

namespace engine {

TaskStateBase::~TaskStateBase() {
    if (status_ == Status::Faulted && !observed_)
        Log::Error("unobserved task exception: " + Describe(error_));
}

void TaskStateBase::SetError(std::exception_ptr error) {
    // Classified before the move, which may leave error empty.
    errorIsCancel_ = IsCancellation(error);
    error_ = std::move(error);
}

std::coroutine_handle<> TaskStateBase::Complete() {
    // The status is set before anything resumes, because an awaiter's Rethrow throws logic_error
    // while the task is Running.
    if (!error_)
        status_ = Status::Succeeded;
    else
        status_ = errorIsCancel_ ? Status::Canceled : Status::Faulted;
    if (forgotten_) ReportForgotten();
    std::coroutine_handle<> first = std::exchange(continuation_, {});
    // A no-op handle lets callers resume or transfer to the result without a check.
    if (!first) return std::noop_coroutine();
    if (moreContinuations_.empty()) return first;
    // With waiters A, B and C, first is A and more holds B and C; A and B resume here, and C is
    // returned.
    auto more = std::move(moreContinuations_);
    moreContinuations_.clear();
    // Awaiters resume in the order they started waiting; the last one gets the transfer.
    std::coroutine_handle<> last = more.back();
    more.pop_back();
    first.resume();
    for (auto h : more) h.resume();
    return last;
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> continuation) {
    if (!continuation_)
        continuation_ = continuation;
    else
        moreContinuations_.push_back(continuation);
}

void TaskStateBase::Rethrow() {
    if (!IsCompleted()) throw std::logic_error("the task has not completed");
    observed_ = true;
    if (error_) std::rethrow_exception(error_);
}

std::exception_ptr TaskStateBase::Exception() {
    // While running, a completion source on a worker thread may be filling the slot.
    if (!IsCompleted()) return nullptr;
    observed_ = true;
    return error_;
}

void TaskStateBase::Forget() {
    if (forgotten_) return;
    forgotten_ = true;
    // A task still running is reported later, by Complete.
    if (IsCompleted()) ReportForgotten();
}

void TaskStateBase::ReportForgotten() {
    if (observed_) return;
    observed_ = true;
    if (status_ == Status::Faulted)
        Log::Error("unhandled task exception: " + Describe(error_));
    else if (status_ == Status::Canceled)
        Log::Debug("task canceled: " + Describe(error_));
}

void TaskStateBase::Publish(std::shared_ptr<TaskStateBase> state) {
    if (MainThread::IsMainThread()) {
        state->Complete().resume();
    } else {
        // The lambda shares ownership, so the state lives until the queue runs it.
        MainThread::Post([state = std::move(state)] { state->Complete().resume(); });
    }
}

std::string TaskStateBase::Describe(const std::exception_ptr& error) {
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool TaskStateBase::IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace engine
