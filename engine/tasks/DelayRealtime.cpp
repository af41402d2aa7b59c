/*
 * Turns the delay into an unscaled-time wait with no predicate.
 */
#include "engine/tasks/DelayRealtime.h"

namespace engine {

WaitAwaiter DelayRealtime::operator co_await() const {
    return WaitAwaiter(WaitKind::RealTime, seconds_, nullptr, false, token_);
}

}  // namespace engine
