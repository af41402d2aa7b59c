/*
 * Turns the instruction into a next-frame wait carrying its token.
 */
#include "engine/tasks/NextFrame.h"

namespace engine {

WaitAwaiter NextFrame::operator co_await() const {
    return WaitAwaiter(WaitKind::NextFrame, 0, nullptr, false, token_);
}

}  // namespace engine
