#pragma once
// A handle to a content operation: poll it once per frame or co_await it. Copies
// share the operation. Release() lets go of what the operation holds (the loaded
// assets); the handle is then no longer valid. Awaiting never throws for a failed
// operation: it gives the default result, and Status and OperationException tell why.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/AsyncOperation.h"
#include "engine/tasks/Task.h"

namespace engine {

template <typename T>
class AsyncOperationHandle {
public:
    using Operation = AsyncOperation<T>;

    struct Awaiter {
        std::shared_ptr<Operation> op;
        typename ::engine::Task<void>::Awaiter inner;
        bool await_ready() const noexcept { return inner.await_ready(); }
        void await_suspend(std::coroutine_handle<> awaiting) { inner.await_suspend(awaiting); }
        T await_resume() const {
            inner.await_resume();
            if constexpr (!std::is_void_v<T>)
                return op && op->status() == AsyncOperationStatus::Succeeded ? op->value : T{};
        }
    };

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<Operation> op) : op_(std::move(op)) {}

    bool IsValid() const { return op_ && op_->IsValid(); }
    bool IsDone() const { return IsValid() && op_->IsDone(); }
    AsyncOperationStatus Status() const { return IsValid() ? op_->status() : AsyncOperationStatus::None; }
    float PercentComplete() const { return IsValid() ? op_->PercentComplete() : 0.0f; }
    // Why the operation failed; empty otherwise.
    std::string OperationException() const { return IsValid() ? op_->error() : std::string(); }
    DownloadStatus GetDownloadStatus() const { return IsValid() ? op_->downloadStatus() : DownloadStatus{}; }

    // The result once succeeded; the default value before, after a failure and once released.
    template <typename U = T>
    requires(!std::is_void_v<U>) const U& Result() const {
        static const U empty{};
        return IsValid() && op_->status() == AsyncOperationStatus::Succeeded ? op_->value : empty;
    }

    // Another reference to the same operation; each needs its own Release.
    AsyncOperationHandle Acquire() const {
        if (IsValid()) op_->Acquire();
        return *this;
    }
    void Release() {
        if (!IsValid()) {
            AsyncOperationState::ReportInvalidRelease();
            return;
        }
        op_->Release();
        op_.reset();
    }

    // Runs when the operation finishes (at once when it has), before awaiting tasks resume.
    void OnCompleted(std::function<void(const AsyncOperationHandle&)> step) const {
        if (!op_) return;
        std::weak_ptr<Operation> weak = op_;
        op_->AddCompletedStep([weak, step = std::move(step)] {
            if (auto op = weak.lock()) step(AsyncOperationHandle(op));
        });
    }

    ::engine::Task<T> Task() const { return Await(*this); }

    Awaiter operator co_await() const {
        if (!op_) return Awaiter{nullptr, {}};
        return Awaiter{op_, op_->Completion().operator co_await()};
    }

    bool operator==(const AsyncOperationHandle& other) const { return op_ == other.op_; }

private:
    static ::engine::Task<T> Await(AsyncOperationHandle handle) {
        if constexpr (std::is_void_v<T>)
            co_await handle;
        else
            co_return co_await handle;
    }

    std::shared_ptr<Operation> op_;
};

}  // namespace engine
