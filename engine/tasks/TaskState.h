#pragma once
// A task's shared state with its result slot. Task objects, awaiters, the running
// coroutine and completion sources all hold it, so any of them may go first.
#include <optional>
#include <utility>

#include "engine/tasks/TaskStateBase.h"

namespace engine {

template <typename T>
class TaskState : public TaskStateBase {
public:
    template <typename U>
    void SetValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    T& Value() { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {};

}  // namespace engine
