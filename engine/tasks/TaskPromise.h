#pragma once
// The promise behind Task<T>: the coroutine starts at once, owns its own frame, and at
// its end hands the outcome to the shared state, frees the frame and transfers straight
// to the awaiting coroutine.
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/TaskState.h"

namespace engine {

template <typename T>
class Task;

template <typename T>
class TaskPromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            std::shared_ptr<TaskStateBase> state = std::move(self.promise().state_);
            self.destroy();
            return state->Complete();
        }
        void await_resume() const noexcept {}
    };

    Task<T> get_return_object() { return Task<T>(state_); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { state_->SetError(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->state_->SetValue(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() const noexcept {}
};

}  // namespace engine
