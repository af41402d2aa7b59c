/*
 * Bounces the arrow with relative tweens driven by a detached coroutine, while a separate tween
 * fades its image. Init records the rest position, ArrowMove starts a loop from there and StopMove
 * ends it. The loop tests isHide and the stop count between steps, so it notices a stop only when
 * its current delay is over.
 */
#include "game/mainui/ArrowTipAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Detached.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Halvoran {

struct ArrowTipAniLoop {
    static bool Running(const engine::Ref<ArrowTipAni>& arrow, int stops) {
        ArrowTipAni* a = arrow.Get();
        return a && !a->isHide && a->stopCount_ == stops && !a->gameObject()->IsDestroyed();
    }

    // With a distance of 20 the first step goes from 0 to -20; the loop then alternates between
    // -40 and -20, so the arrow does not return to its rest height while bouncing.
    static engine::Detached Run(engine::Ref<ArrowTipAni> arrow, int stops) {
        const float step = ArrowTipAni::kStepSeconds;
        arrow->MoveBy(-arrow->moveDistance);
        co_await engine::Delay(step);
        bool down = true;
        while (Running(arrow, stops)) {
            arrow->MoveBy(down ? -arrow->moveDistance : arrow->moveDistance);
            down = !down;
            co_await engine::Delay(step);
        }
    }
};

void ArrowTipAni::Init(float dis) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(gameObject()))
        prePosition = rect->anchoredPosition();
    isHide = false;
    arrowTween = {};
    fadeTween = {};
    moveDistance = dis;
}

ArrowTipAni* ArrowTipAni::OfChild(engine::Component& widget, float dis) {
    engine::GameObject* go = widget.gameObject()->Find("Arrow");
    if (!go) {
        engine::Log::Error(widget.gameObject()->name() + ": nothing to bind at \"Arrow\"");
        return nullptr;
    }
    auto* arrow = go->GetComponent<ArrowTipAni>();
    if (!arrow) arrow = go->AddComponent<ArrowTipAni>();
    arrow->Init(dis);
    return arrow;
}

void ArrowTipAni::ArrowMove() {
    isHide = false;
    SetActive(gameObject(), true);
    ArrowFade(true);
    // The steps are relative, so a bounce that was cut short would shift all heights of the next
    // one without this reset.
    if (engine::RectTransform* rect = engine::RectTransform::Of(gameObject()))
        rect->SetAnchoredPosition(prePosition);
    ArrowTipAniLoop::Run(engine::Ref<ArrowTipAni>(this), stopCount_);
}

void ArrowTipAni::StopMove() {
    isHide = true;
    ++stopCount_;
    arrowTween.Kill();
    ArrowFade(false);
}

void ArrowTipAni::ArrowFade(bool isShow) {
    // Ends the fade still running, so that two tweens do not pull the alpha in opposite
    // directions.
    fadeTween.Kill();
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    fadeTween = engine::DOFade(image, isShow ? 1.0f : 0.0f, kStepSeconds);
}

void ArrowTipAni::MoveBy(float dy) {
    engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    if (!rect) return;
    // Completes the last step before adding the next: cut off at -15 instead of -20, a further -20
    // would end at -35 rather than -40.
    arrowTween.Kill(true);
    arrowTween = engine::DOAnchorPosY(rect, dy, kStepSeconds).SetRelative().SetEase(engine::Ease::Linear);
}

}  // namespace Halvoran
