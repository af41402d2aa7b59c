#pragma once
// A heavenly bolt. Shown, it fades in and waits; then it strikes, its light filling over it. A tap while
// it fades in or waits blocks it: the click action hears true and the strike never comes. Untapped, the
// click action hears false, the light fills and the finish action runs. A bolt of the monster fight's
// pool then fades and goes back to the pool; any other bolt destroys itself.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
}

namespace Halvoran {

class Lightning : public UIRoot {
public:
    static constexpr int kLooks = 7;
    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kWaitSeconds = 0.5f;
    static constexpr float kStrikeSeconds = 0.2f;
    static constexpr float kPoolFadeSeconds = 0.5f;
    static constexpr float kDestroyFadeSeconds = 0.3f;
    static constexpr float kDestroyLightSeconds = 0.35f;
    // The bolt takes taps only where it is at least this opaque.
    static constexpr float kHitAlpha = 0.1f;

    engine::Image* imgLight = nullptr;
    bool canClick = false;
    std::function<void()> finish;
    engine::Tweener fadeTween;
    std::function<void(bool)> clickAc;

    // The bolt's sprites: "Lightning" + look + "_0", its light the same with "_1".
    static std::string SpriteName(int look, bool light);

    // An invisible, clickable bolt of a random look at the anchored place.
    void Init(float x, float y);
    void Show(std::function<void()> finishAction, std::function<void(bool)> click,
              bool returnToCloudGamePool);
    // The player hit the bolt in time; nothing once it has struck or been blocked.
    void Click();
    void DestroySelf() override;
    // A twinkle, over and over while the bolt's object is active: up to full in half the time, down to
    // minAlpha in the other half, one twinkle every twinkleTime real seconds. The caller runs it.
    engine::Routine AutoFade(float twinkleTime, float minAlpha);

    bool CanClick() const { return canClick; }
    int Look() const { return look_; }

private:
    static engine::Routine Twinkle(engine::Ref<Lightning> self, float t, float a);
    void Strike();
    void AfterStrike();
    engine::Image* BoltImage();

    engine::Sequence strikeWait_;
    engine::Tweener lightTween_;
    bool returnToPool_ = false;
    int look_ = 1;
};

}  // namespace Halvoran
