/*
 * Moves a power ball through its stay: Init places it, fades it in and starts the Twinkle routine,
 * which dims and brightens it until shirnkTime reaches kTwinkles. Leave then fades it out on its
 * way to aimReturnPos and posts the ball with kReturnMessage. The routine and the callbacks hold
 * the ball through a Ref and give up when it no longer exists. Init may be called again on the
 * same ball, as it resets the counter, the routine and the image.
 */
#include "game/cloudgame/CloudGamePowerBall.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/BagCommon.h"

namespace Halvoran {

void CloudGamePowerBall::Init(float twinkleTime, float minAlpha, float x, float y, int ballId) {
    shirnkTime = 0;
    if (!imgPowerBall) {
        engine::GameObject* ball = gameObject()->Find("PowerBall");
        imgPowerBall = ball ? ball->GetComponent<engine::Image>() : nullptr;
        if (!imgPowerBall) engine::Log::Error("CloudGamePowerBall: the ball has no image \"PowerBall\"");
    }
    if (!rect) rect = engine::RectTransform::Of(gameObject());
    rect->SetAnchoredPosition({x, y});
    id = ballId;
    // A routine left from the last use would raise the same counter and send the ball away too
    // early.
    CoroutineManager::StopSpecificCoroutine(RoutineGroup());
    if (imgPowerBall) {
        engine::DOKill(imgPowerBall);
        SetSpriteAlpha(imgPowerBall, 0);
    }
    // Shown only after its alpha is 0, so a reused ball does not flash up at its old brightness.
    gameObject()->SetActive(true);
    if (imgPowerBall) engine::DOFade(imgPowerBall, 1, kFadeInSeconds).SetEase(engine::Ease::Linear);
    isRetrun = false;
    CoroutineManager::Run(RoutineGroup(),
                          Twinkle(engine::Ref<CloudGamePowerBall>(this), twinkleTime, minAlpha));
}

engine::Routine CloudGamePowerBall::Twinkle(engine::Ref<CloudGamePowerBall> self, float t, float a) {
    while (true) {
        CloudGamePowerBall* ball = self.Get();
        if (!ball) co_return;
        if (engine::Image* image = ball->imgPowerBall) {
            // One twinkle lasts `t`, half up to full and half down to `a`: with t = 1 each part
            // takes 0.5 seconds. The count rises at the end of the sequence.
            engine::Tween::Sequence()
                .Append(engine::DOFade(image, 1, t / 2).SetEase(engine::Ease::InOutSine))
                .Append(engine::DOFade(image, a, t / 2).SetEase(engine::Ease::InOutSine))
                .AppendCallback([self] {
                    if (CloudGamePowerBall* b = self.Get()) ++b->shirnkTime;
                });
        } else {
            // Without an image there is nothing to animate, but the turns still count, so the ball
            // leaves all the same.
            ++ball->shirnkTime;
        }
        co_yield engine::WaitForSecondsRealtime(t);
        // The ball may have been destroyed during the wait, so the pointer from before it must not
        // be used again.
        ball = self.Get();
        if (!ball) co_return;
        if (ball->shirnkTime >= kTwinkles) {
            ball->Leave();
            co_return;
        }
    }
}

void CloudGamePowerBall::Leave() {
    engine::Ref<CloudGamePowerBall> self(this);
    if (imgPowerBall) {
        engine::DOKill(imgPowerBall);
        engine::DOFade(imgPowerBall, 0, kLeaveSeconds).SetEase(engine::Ease::Linear);
    }
    // The hand-back hangs on the movement, not on the fade, so a ball without an image goes back
    // too.
    engine::DOAnchorPos(rect, aimReturnPos, kLeaveSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        CloudGamePowerBall* ball = self.Get();
        if (!ball) return;
        CoroutineManager::StopSpecificCoroutine(ball->RoutineGroup());
        engine::Log::Debug("能量球归还到AimReturnPos");
        // Set before the message goes out, so that a receiver already finds the ball marked as
        // returned.
        ball->isRetrun = true;
        BagCommon::Post(kReturnMessage, std::any(ball));
    });
}

}  // namespace Halvoran
