/*
 * Sets negate, so the wait ends once the borrowed predicate returns false.
 */
#include "engine/tasks/WaitWhile.h"

namespace engine {

WaitAwaiter WaitWhile::operator co_await() const {
    return WaitAwaiter(WaitKind::Condition, 0, &predicate_, true, token_);
}

}  // namespace engine
