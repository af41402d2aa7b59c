/*
 * Tweens the width of its own rectangle to 600 or 120 at a constant height of 615, stopping the
 * previous tween first so that two never pull at the size together.
 */
#include "game/mainui/Curtain.h"

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

namespace Halvoran {

void Curtain::ShowAni(bool isShow, std::function<void()> ac) {
    showTween.Kill(false);
    const engine::Vector2 size = isShow ? engine::Vector2{600, 615} : engine::Vector2{120, 615};
    auto tween = engine::DOSizeDelta(engine::RectTransform::Of(gameObject()), size, kSeconds)
                     .SetEase(engine::Ease::Linear);
    if (ac) tween.OnComplete(std::move(ac));
    showTween = tween;
}

}  // namespace Halvoran
