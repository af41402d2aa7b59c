/*
 * Each frame compares the written click time with the last counted one, adding to the series or
 * ending it.
 */
#include "framework/ui/game/ClickEffectController.h"

#include "engine/core/Time.h"

namespace Halvoran {

void ClickEffectController::Start() {
    constantClickTimes = 0;
    preClickTime = 0;
    curClickTime = 0;
}

void ClickEffectController::Update() {
    float d = curClickTime - preClickTime;
    if (d > 0 && d < 0.5f) {
        preClickTime = curClickTime;
        ++constantClickTimes;
    }
    float now = static_cast<float>(engine::Time::time());
    if (now - preClickTime > 0.5f) {
        constantClickTimes = 0;
        // Moving this forward leaves an old click time behind it, so that click is not counted
        // again.
        preClickTime = now;
    }
}

}  // namespace Halvoran
