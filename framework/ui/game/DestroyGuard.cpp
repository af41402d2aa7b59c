/*
 * Each guard call starts a fresh flag, so routines should take theirs afterwards: one handed out
 * earlier is no longer the watched one.
 */
#include "framework/ui/game/DestroyGuard.h"

#include "framework/ui/game/UiRoutines.h"

namespace Halvoran {

void DestroyGuard::GuardAgainstDestroy(engine::GameObject* object) {
    destroyed_ = std::make_shared<bool>(false);
    UiRoutines::WatchDestroyed(destroyed_, object);
}

std::shared_ptr<bool> DestroyGuard::DestroyedFlag() {
    if (!destroyed_) destroyed_ = std::make_shared<bool>(false);
    return destroyed_;
}

}  // namespace Halvoran
