/*
 * Chains three turns to absolute angles into one endless sequence of 0.2 + 0.4 + 0.2 = 0.8
 * seconds. The last turn ends at 0°, so the restart goes on from there without a jump.
 */
#include "framework/utilities/motion/ShakeAni.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace Halvoran {

void ShakeAni::Start() {
    auto* t = transform();
    sequence_ = engine::Tween::Sequence()
                    .Append(engine::DORotate(t, 10, 0.2f).SetEase(engine::Ease::Linear))
                    .Append(engine::DORotate(t, -20, 0.4f).SetEase(engine::Ease::Linear))
                    .Append(engine::DORotate(t, 0, 0.2f).SetEase(engine::Ease::Linear))
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetTarget(t);
}

}  // namespace Halvoran
