/*
 * Drives one bolt through a chain of tweens: Init resets it, Show starts the fade and the wait,
 * and Strike and AfterStrike follow unless Click gets in first. canClick decides that race, as
 * whichever of Strike and Click comes first turns it off. Callbacks hold an engine::Ref and
 * resolve it again, because the actions passed to Show may destroy the bolt. Init has to come
 * before each Show, since it restores the look, the place and canClick.
 */
#include "game/cloudgame/Lightning.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/common/BagCommon.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

}  // namespace

engine::Routine Lightning::AutoFade(float twinkleTime, float minAlpha) {
    return Twinkle(engine::Ref<Lightning>(this), twinkleTime, minAlpha);
}

// Static and given a Ref, since the routine can outlive the bolt between two twinkles. It ends for
// good once the object is inactive, so a bolt shown again needs a new AutoFade.
engine::Routine Lightning::Twinkle(engine::Ref<Lightning> self, float t, float a) {
    while (true) {
        Lightning* bolt = self.Get();
        if (!bolt || !bolt->gameObject()->activeInHierarchy()) co_return;
        if (engine::Image* image = bolt->BoltImage())
            engine::Tween::Sequence()
                .Append(engine::DOFade(image, 1, t / 2).SetEase(engine::Ease::InOutSine))
                .Append(engine::DOFade(image, a, t / 2).SetEase(engine::Ease::InOutSine));
        co_yield engine::WaitForSecondsRealtime(t);
    }
}

std::string Lightning::SpriteName(int look, bool light) {
    return "Lightning" + std::to_string(look) + (light ? "_1" : "_0");
}

engine::Image* Lightning::BoltImage() {
    return gameObject()->GetComponent<engine::Image>();
}

void Lightning::Init(float x, float y) {
    if (!imgLight) {
        engine::GameObject* light = gameObject()->Find("Light");
        imgLight = light ? light->GetComponent<engine::Image>() : nullptr;
        if (!imgLight) engine::Log::Error("Lightning: the bolt has no image \"Light\"");
    }
    // The upper bound is exclusive, so this draws 1 to 7.
    look_ = engine::Random::Range(1, kLooks + 1);
    engine::Image* bolt = BoltImage();
    if (bolt) {
        bolt->SetColor(engine::Color{1, 1, 1, 0});
        bolt->SetAlphaHitTestMinimumThreshold(kHitAlpha);
    }
    if (ResMgr::HasInstance()) {
        if (bolt) ResMgr::Instance()->SetSpriteHelp(bolt, SpriteName(look_, false));
        if (imgLight) ResMgr::Instance()->SetSpriteHelp(imgLight, SpriteName(look_, true));
    }
    if (imgLight) imgLight->SetFillAmount(0);
    engine::RectTransform::Of(gameObject())->SetAnchoredPosition({x, y});
    // A bolt used again must not keep the actions of its last showing.
    finish = {};
    clickAc = {};
    canClick = true;
    gameObject()->SetActive(true);
}

void Lightning::Show(std::function<void()> finishAction, std::function<void(bool)> click,
                     bool returnToCloudGamePool) {
    BagCommon::PlaySound(engine::Random::Range(LibSounds::Lightning_0, LibSounds::Lightning_2 + 1));
    finish = std::move(finishAction);
    clickAc = std::move(click);
    returnToPool_ = returnToCloudGamePool;
    engine::Ref<Lightning> self(this);
    // Kept in fadeTween so that Click can stop it; its completion is what schedules the strike. At
    // normal game speed the strike comes 0.2 + 0.5 = 0.7 s after Show, and the finish action 0.2 s
    // later.
    fadeTween = engine::DOFade(BoltImage(), 1, kFadeInSeconds).OnComplete([self] {
        Lightning* bolt = self.Get();
        if (!bolt) return;
        // The strike follows scaled game time.
        bolt->strikeWait_ = engine::DOVirtual::DelayedCall(
            kWaitSeconds,
            [self] {
                if (Lightning* b = self.Get()) b->Strike();
            },
            false);
    });
}

void Lightning::Strike() {
    // Closed before the click action runs, so a tap during that action or while the light fills no
    // longer blocks the bolt.
    canClick = false;
    if (clickAc) clickAc(false);
    engine::Ref<Lightning> self(this);
    if (!imgLight) {
        AfterStrike();
        return;
    }
    lightTween_ = engine::DOFillAmount(imgLight, 1, kStrikeSeconds).OnComplete([self] {
        if (Lightning* bolt = self.Get()) bolt->AfterStrike();
    });
}

void Lightning::AfterStrike() {
    // The finish action may end the game that owns this bolt.
    std::function<void()> done = std::move(finish);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
    finish = {};
    engine::Ref<Lightning> self(this);
    if (done) done();
    Lightning* bolt = self.Get();
    if (!bolt) return;
    if (!bolt->returnToPool_) {
        bolt->DestroySelf();
        return;
    }
    engine::DOFade(bolt->BoltImage(), 0, kPoolFadeSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        Lightning* b = self.Get();
        if (!b) return;
        // Switched off before the message goes out, so the pool receives an inactive bolt. The
        // message carries a plain Lightning pointer.
        b->gameObject()->SetActive(false);
        BagCommon::Post("MonsterFightPanelReturnLightToPool", std::any(b));
    });
}

void Lightning::Click() {
    if (!canClick) return;
    canClick = false;
    std::function<void(bool)> click = std::move(clickAc);
    clickAc = {};
    // Both timers have to go: the end of the fade would schedule the strike, and the end of the
    // wait would start it.
    fadeTween.Kill();
    finish = {};
    strikeWait_.Kill();
    engine::Ref<Lightning> self(this);
    if (click) click(true);
    // Looked up again because the click action may have destroyed the bolt. A blocked bolt is
    // destroyed whatever returnToPool_ says.
    if (Lightning* bolt = self.Get()) bolt->DestroySelf();
}

// The light's fade (0.35 s) outlasts the bolt's (0.3 s), so the destroy hangs on the light and
// both are gone from sight by then. Without a light image the object is destroyed at once. Running
// tweens are killed first so they do not fight the fades.
void Lightning::DestroySelf() {
    engine::Ref<Lightning> self(this);
    canClick = false;
    engine::DOKill(BoltImage());
    if (imgLight) engine::DOKill(imgLight);
    engine::DOFade(BoltImage(), 0, kDestroyFadeSeconds);
    if (!imgLight) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::DOFade(imgLight, 0, kDestroyLightSeconds).OnComplete([self] {
        if (Lightning* bolt = self.Get()) engine::GameObject::Destroy(bolt->gameObject());
    });
}

}  // namespace Halvoran
