#pragma once
// A read-only view of a CancellationTokenSource. A default token never cancels.
// Registered callbacks run on the main thread: at once when Cancel is called there
// (or when the token is already cancelled), otherwise through the main-thread queue.
#include <functional>
#include <memory>

#include "engine/tasks/CancellationRegistration.h"

namespace engine {

class CancellationState;

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException once cancellation was requested.
    void ThrowIfCancellationRequested() const;
    CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<CancellationState> state_;
};

}  // namespace engine
