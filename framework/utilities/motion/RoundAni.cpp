/*
 * Starts an endless tween whose relative one-degree turns add up from loop to loop.
 */
#include "framework/utilities/motion/RoundAni.h"

#include "engine/tween/TweenShortcuts.h"

namespace Halvoran {

void RoundAni::Start() {
    // Replaces whatever value the field held before Start.
    Duration = 0.2f;
    tween_ = engine::DORotate(transform(), 1, Duration)
                 .SetRelative()
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Incremental);
}

}  // namespace Halvoran
