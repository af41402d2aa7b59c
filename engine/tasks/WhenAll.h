#pragma once
// A task that completes once every given task has: with all their values in order, or with
// the first failure in list order (a cancellation only when none failed). Every task is
// awaited, so none of their failures is reported as unobserved.
#include <concepts>
#include <exception>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskStateBase.h"

namespace engine {

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr failure;
    std::exception_ptr cancellation;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            auto error = std::current_exception();
            if (TaskStateBase::IsCancellation(error)) {
                if (!cancellation) cancellation = error;
            } else if (!failure) {
                failure = error;
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
    if (cancellation) std::rethrow_exception(cancellation);
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <typename... Tasks>
requires(std::same_as<Tasks, Task<void>>&&...) Task<void> WhenAll(Tasks... tasks) {
    return WhenAll(std::vector<Task<void>>{std::move(tasks)...});
}

}  // namespace engine
