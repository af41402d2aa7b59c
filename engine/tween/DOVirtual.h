#pragma once
// Tweens of nothing in particular: a call after a delay.
#include <functional>

#include "engine/tween/Sequence.h"

namespace engine {

class DOVirtual {
public:
    // Calls `action` once `seconds` have passed (real seconds unless ignoreTimeScale is false).
    static Sequence DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale = true);
};

}  // namespace engine
