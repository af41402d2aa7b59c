#pragma once
// A task completed by hand: a worker thread, a callback or a test sets its outcome.
// Setting it from a worker thread hands the completion to the main thread, so awaiting
// code resumes there during a tick. When the last copy of a source goes unset, its task
// is cancelled, so that nothing waits forever on a source that nobody holds any more.
// Copies share one task; setting through a const copy is fine, as with a shared handle.
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskState.h"

namespace engine {

template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<TaskState<T>>()) { state_->AddSource(); }
    TaskCompletionSource(const TaskCompletionSource& other) : state_(other.state_) {
        if (state_) state_->AddSource();
    }
    TaskCompletionSource(TaskCompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~TaskCompletionSource() {
        if (state_ && state_->RemoveSource())
            Finish(state_, [](TaskState<T>& s) {
                s.SetError(std::make_exception_ptr(OperationCanceledException()));
            });
    }

    ::engine::Task<T> Task() const { return ::engine::Task<T>(state_); }

    template <typename U = T>
    requires(!std::is_void_v<T>) bool TrySetResult(U&& value) const {
        return Finish(state_, [&](TaskState<T>& s) { s.SetValue(std::forward<U>(value)); });
    }
    bool TrySetResult() const requires std::is_void_v<T> {
        return Finish(state_, [](TaskState<T>&) {});
    }
    bool TrySetException(std::exception_ptr error) const {
        if (!error) error = std::make_exception_ptr(std::logic_error("null exception"));
        return Finish(state_, [&](TaskState<T>& s) { s.SetError(std::move(error)); });
    }
    bool TrySetCanceled() const {
        return Finish(state_, [](TaskState<T>& s) {
            s.SetError(std::make_exception_ptr(OperationCanceledException()));
        });
    }

    template <typename U = T>
    requires(!std::is_void_v<T>) void SetResult(U&& value) const {
        Check(TrySetResult(std::forward<U>(value)));
    }
    void SetResult() const requires std::is_void_v<T> { Check(TrySetResult()); }
    void SetException(std::exception_ptr error) const { Check(TrySetException(std::move(error))); }
    void SetCanceled() const { Check(TrySetCanceled()); }

private:
    template <typename Fill>
    static bool Finish(const std::shared_ptr<TaskState<T>>& state, Fill&& fill) {
        if (!state || !state->TryClaim()) return false;
        fill(*state);
        TaskStateBase::Publish(state);
        return true;
    }
    static void Check(bool set) {
        if (!set) throw std::logic_error("the task of this completion source has already completed");
    }

    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace engine
