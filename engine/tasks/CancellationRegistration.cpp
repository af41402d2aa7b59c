/*
 * Dispose forgets the id, so a second call does nothing, and it skips unregistering when the state
 * has already gone.
 */
#include "engine/tasks/CancellationRegistration.h"

#include "engine/tasks/CancellationState.h"

namespace engine {

CancellationRegistration::CancellationRegistration(std::weak_ptr<CancellationState> state, uint64_t id)
    : state_(std::move(state)), id_(id) {}

void CancellationRegistration::Dispose() {
    if (id_ == 0) return;
    if (auto state = state_.lock()) state->Unregister(id_);
    state_.reset();
    id_ = 0;
}

}  // namespace engine
