/*
 * Both setters return the para itself, so a sender can chain them while building the payload.
 */
#include "game/mainui/TransitionsPara.h"

namespace Halvoran {

TransitionsPara& TransitionsPara::SetMidAction(std::function<void()> value) {
    midAction = std::move(value);
    return *this;
}

TransitionsPara& TransitionsPara::SetFinishAction(std::function<void()> value) {
    finishAction = std::move(value);
    return *this;
}

}  // namespace Halvoran
