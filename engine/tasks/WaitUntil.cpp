/*
 * Lends its predicate by address, so it must outlive the wait.
 */
#include "engine/tasks/WaitUntil.h"

namespace engine {

WaitAwaiter WaitUntil::operator co_await() const {
    return WaitAwaiter(WaitKind::Condition, 0, &predicate_, false, token_);
}

}  // namespace engine
