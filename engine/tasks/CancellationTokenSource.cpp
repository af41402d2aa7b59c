/*
 * Creates the shared state and forwards to it; tokens hold the same state, so it outlives the
 * source while a token remains.
 */
#include "engine/tasks/CancellationTokenSource.h"

#include "engine/tasks/CancellationState.h"

namespace engine {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

void CancellationTokenSource::Cancel() {
    state_->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCanceled();
}

}  // namespace engine
