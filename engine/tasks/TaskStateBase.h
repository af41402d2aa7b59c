#pragma once
// The part of a task's shared state that does not depend on its result type: status,
// exception, the continuations waiting for it, and the bookkeeping that makes sure a
// failure is written to the log exactly once when nobody observes it.
// Main thread only, except that a completion source may claim and fill it from a
// worker thread before handing the completion to the main thread.
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TaskStateBase {
public:
    enum class Status : uint8_t { Running, Succeeded, Faulted, Canceled };

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    Status status() const { return status_; }
    bool IsCompleted() const { return status_ != Status::Running; }

    // Stores the error that ends the task; OperationCanceledException makes it cancelled.
    void SetError(std::exception_ptr error);
    // Marks the task done. Resumes all continuations but the last and returns that one
    // (or a no-op handle) for symmetric transfer.
    std::coroutine_handle<> Complete();
    void AddContinuation(std::coroutine_handle<> continuation);

    // Observes the outcome: throws the task's exception, or logic_error while it still runs.
    void Rethrow();
    std::exception_ptr Exception();
    void Forget();

    // Completion sources: one claim wins, and the last source dropped unset cancels the task.
    bool TryClaim() { return !claimed_.exchange(true, std::memory_order_acq_rel); }
    void AddSource() { sources_.fetch_add(1, std::memory_order_relaxed); }
    bool RemoveSource() { return sources_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    // Completes on the main thread: now when called there, else through the main-thread queue.
    static void Publish(std::shared_ptr<TaskStateBase> state);

    static std::string Describe(const std::exception_ptr& error);
    static bool IsCancellation(const std::exception_ptr& error);

protected:
    ~TaskStateBase();

private:
    void ReportForgotten();

    std::exception_ptr error_;
    std::coroutine_handle<> continuation_;
    std::vector<std::coroutine_handle<>> moreContinuations_;
    std::atomic<bool> claimed_{false};
    std::atomic<int> sources_{0};
    Status status_ = Status::Running;
    bool errorIsCancel_ = false;
    bool observed_ = false;
    bool forgotten_ = false;
};

}  // namespace engine
