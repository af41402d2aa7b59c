/*
 * Plays the stamp by pausing game time, fading and scaling in over 0.4 s, holding for 0.3 s and
 * then running the stored action, about 0.7 s after the call.
 */
#include "game/mainui/BeginTip.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

void BeginTip::ShowTipAni(std::function<void()> action) {
    IGameMgr::Current().ChangeTimePauseState(true);
    finish = std::move(action);
    // The image is optional: the scale tween below carries the completion, so the action does not
    // depend on the fade.
    if (engine::Image* image = WidgetChild<engine::Image>(this, ""))
        engine::DOFade(image, 1, kShowSeconds).SetEase(engine::Ease::InCirc);
    engine::Ref<BeginTip> self(this);
    engine::DOScale(transform(), 1, kShowSeconds).SetEase(engine::Ease::InCirc).OnComplete([self] {
        engine::DOVirtual::DelayedCall(kHoldSeconds, [self] {
            BeginTip* tip = self.Get();
            if (!tip) return;
            // Cleared before it runs: the action may start the stamp again.
            std::function<void()> done = std::move(tip->finish);
            tip->finish = {};
            if (done) done();
        });
    });
}

}  // namespace Halvoran
