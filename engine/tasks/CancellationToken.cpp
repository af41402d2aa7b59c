/*
 * Forwards to the shared state and treats a token without one as never cancelled, so its Register
 * drops the callback.
 */
#include "engine/tasks/CancellationToken.h"

#include "engine/tasks/CancellationState.h"
#include "engine/tasks/OperationCanceledException.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    uint64_t id = state_->Register(std::move(callback));
    // Id 0 means the callback has already run or been posted, so there is nothing left to take
    // back.
    if (id == 0) return {};
    return CancellationRegistration(state_, id);
}

}  // namespace engine
