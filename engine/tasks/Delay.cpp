/*
 * Turns the delay into a scaled-time wait with no predicate.
 */
#include "engine/tasks/Delay.h"

namespace engine {

WaitAwaiter Delay::operator co_await() const {
    return WaitAwaiter(WaitKind::ScaledTime, seconds_, nullptr, false, token_);
}

}  // namespace engine
