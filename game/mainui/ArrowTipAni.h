#pragma once
// The pointer arrow that bounces below its rest position to draw the eye to a button. It lives with its
// owner, which starts and stops the bounce; the arrow fades in when it starts and out when it stops.
#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class ArrowTipAni : public UIRoot {
public:
    static constexpr float kStepSeconds = 0.3f;

    // The arrow on the widget's child "Arrow", added when missing and initialised with `dis`; null, and
    // logged, when the widget has no such child.
    static ArrowTipAni* OfChild(engine::Component& widget, float dis);

    engine::Tweener arrowTween;
    engine::Vector2 prePosition{};
    engine::Tweener fadeTween;
    float moveDistance = 20;

    bool IsHide() const { return isHide; }
    void SetIsHide(bool value) { isHide = value; }

    // Takes the current anchored position as the rest position.
    void Init(float dis);
    // Starts the bounce from the rest position and returns at once.
    void ArrowMove();
    void StopMove();
    void ArrowFade(bool isShow);

private:
    // One step of the bounce, the previous one finished first so the heights stay exact.
    void MoveBy(float dy);

    bool isHide = false;
    // Bumped by each stop: a bounce loop started before the last stop ends at its next check, even
    // when the arrow was started again meanwhile.
    int stopCount_ = 0;

    friend struct ArrowTipAniLoop;
};

}  // namespace Halvoran
