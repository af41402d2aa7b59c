/*
 * Turns the instruction into an end-of-frame wait carrying its token.
 */
#include "engine/tasks/EndOfFrame.h"

namespace engine {

WaitAwaiter EndOfFrame::operator co_await() const {
    return WaitAwaiter(WaitKind::EndOfFrame, 0, nullptr, false, token_);
}

}  // namespace engine
