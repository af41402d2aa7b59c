/*
 * Builds a delayed call as a sequence: an empty interval with the callback at its end.
 */
#include "engine/tween/DOVirtual.h"

#include "engine/tween/Tween.h"

namespace engine {

Sequence DOVirtual::DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale) {
    return Tween::Sequence()
        .AppendInterval(seconds)
        .AppendCallback(std::move(action))
        .SetUpdate(ignoreTimeScale);
}

}  // namespace engine
