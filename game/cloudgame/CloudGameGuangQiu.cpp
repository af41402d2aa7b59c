/*
 * Drives one reusable light ball from set-up to hand-back. Init starts a chain of fade in, wait
 * and fade out; Tap breaks that chain and replaces it with a shrinking flight. Both paths end in
 * AskReturn, which posts the ball itself to whoever listens for kReturnMessage. Tween callbacks
 * hold a Ref and the set-up number, so one left from an earlier use, or from a destroyed ball,
 * does nothing.
 */
#include "game/cloudgame/CloudGameGuangQiu.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/common/BagCommon.h"

namespace Halvoran {

void CloudGameGuangQiu::Bind() {
    if (!imgGuangQiu) {
        imgGuangQiu = gameObject()->GetComponent<engine::Image>();
        if (!imgGuangQiu) engine::Log::Error("CloudGameGuangQiu: the ball has no image");
    }
    if (!rect) rect = engine::RectTransform::Of(gameObject());
}

void CloudGameGuangQiu::Init(bool last, float exitTime, float clickedFadeTime, float notClickedFadeTime) {
    isClicked = false;
    isReturned = false;
    isLast = last;
    clickedFade_ = clickedFadeTime;
    live_ = true;
    const int setUp = ++setUp_;
    Bind();
    if (!imgGuangQiu || !rect) return;
    engine::DOKill(imgGuangQiu);
    engine::DOKill(rect);
    imgGuangQiu->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    imgGuangQiu->SetColor(engine::Color{1, 1, 1, 0});
    imgGuangQiu->SetRaycastTarget(true);
    engine::Ref<CloudGameGuangQiu> self(this);
    // The ball's untouched life is fade in, wait, fade out: with a fade of 0.5 and an exit time of
    // 2 it asks to go back after 0.5 + 2 + 0.5 = 3 seconds.
    engine::DOFade(imgGuangQiu, 1, notClickedFadeTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, setUp, exitTime, notClickedFadeTime] {
            CloudGameGuangQiu* ball = self.Get();
            if (!ball || ball->setUp_ != setUp || ball->isClicked || !ball->imgGuangQiu) return;
            engine::DOFade(ball->imgGuangQiu, 0, notClickedFadeTime)
                .SetEase(engine::Ease::Linear)
                .SetDelay(exitTime)
                .OnComplete([self, setUp] {
                    CloudGameGuangQiu* b = self.Get();
                    if (b && b->setUp_ == setUp && !b->isClicked) b->AskReturn();
                });
        });
}

void CloudGameGuangQiu::OnPointerDown(engine::PointerEventData&) {
    Tap();
}

void CloudGameGuangQiu::Tap() {
    if (!live_ || isClicked || isReturned || !imgGuangQiu || !rect) return;
    isClicked = true;
    engine::DOKill(imgGuangQiu);
    // Shrinking and flight share one length, so the ball reaches zero size as it arrives; the
    // default fade of 0.2 gives 0.4 seconds.
    const float seconds = 2 * clickedFade_;
    engine::DOScale(imgGuangQiu->transform(), 0.0f, seconds).SetEase(engine::Ease::Linear);
    engine::Ref<CloudGameGuangQiu> self(this);
    const int setUp = setUp_;
    engine::DOAnchorPos(rect, CloudGame_5::AimReturnPos, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, setUp] {
            CloudGameGuangQiu* ball = self.Get();
            if (ball && ball->setUp_ == setUp) ball->AskReturn();
        });
}

void CloudGameGuangQiu::AskReturn() {
    if (!live_ || isReturned) return;
    isReturned = true;
    // Back in the pool it stays in place, invisible: it must not catch the taps meant for the balls above.
    if (imgGuangQiu) imgGuangQiu->SetRaycastTarget(false);
    // The payload is a CloudGameGuangQiu pointer, and a receiver must any_cast to exactly that
    // type.
    BagCommon::Post(kReturnMessage, std::any(this));
}

void CloudGameGuangQiu::Update() {
    // This also cuts short a tapped ball's flight, since IsOut stays true until the hand-back. The
    // flight's later callback then finds isReturned set and posts nothing more.
    if (CloudGame_5::GameTimeIsOver && IsOut()) AskReturn();
}

}  // namespace Halvoran
