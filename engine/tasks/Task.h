#pragma once
// An asynchronous step written as a coroutine (co_await inside, co_return at the end).
// It starts at once and runs synchronously up to its first wait; other tasks co_await it
// for its value or its exception. Copies share one state, and dropping every copy neither
// cancels nor frees the running work. Everything resumes on the main thread.
// A failure nobody observes (await, Result, Exception or Forget) is logged when the state goes.
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/TaskPromise.h"
#include "engine/tasks/TaskState.h"

namespace engine {

template <typename T>
class TaskCompletionSource;

template <typename T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;
    using State = TaskState<T>;

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> awaiting) { state->AddContinuation(awaiting); }
        T await_resume() const {
            if (!state) {
                if constexpr (std::is_void_v<T>)
                    return;
                else
                    throw std::logic_error("awaited an empty task");
            }
            state->Rethrow();
            if constexpr (!std::is_void_v<T>) {
                if constexpr (std::is_copy_constructible_v<T>)
                    return state->Value();
                else
                    return std::move(state->Value());
            }
        }
    };

    // An empty task: reads as completed; awaiting an empty Task<T> with a value throws.
    Task() = default;

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return !state_ || state_->IsCompleted(); }
    bool IsCompletedSuccessfully() const {
        return !state_ || state_->status() == TaskStateBase::Status::Succeeded;
    }
    bool IsFaulted() const { return state_ && state_->status() == TaskStateBase::Status::Faulted; }
    bool IsCanceled() const { return state_ && state_->status() == TaskStateBase::Status::Canceled; }

    // The value (a copy) of a completed task; rethrows its exception; logic_error while it runs.
    auto Result() const {
        if constexpr (std::is_void_v<T>) {
            if (state_) state_->Rethrow();
        } else {
            if (!state_) throw std::logic_error("result of an empty task");
            state_->Rethrow();
            return state_->Value();
        }
    }
    // The exception of a completed task (null on success); counts as observing it.
    std::exception_ptr Exception() const { return state_ ? state_->Exception() : nullptr; }
    // Nobody will await this task: a failure is logged as an error, a cancellation at debug level.
    void Forget() const {
        if (state_) state_->Forget();
    }

    Awaiter operator co_await() const noexcept { return Awaiter{state_}; }

    bool operator==(const Task& other) const { return state_ == other.state_; }

private:
    friend class TaskPromiseBase<T>;
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace engine
