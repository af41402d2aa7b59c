/*
 * Plays one short-lived tip in two stages: a rise on the spot, then a flight to a target that
 * someone else supplies. Init starts the rise, its completion posts the callback built by MoveTip,
 * and the branches of that callback lead to Finish, which runs the stored action and destroys the
 * tip. Tweens and the posted callback can fire after the tip is destroyed, so each captures the
 * shared flag and asks Alive first.
 */
#include "game/mainui/PracticeTip.h"

#include <any>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr int kRiseSound = 0;

}  // namespace

void PracticeTip::Init(const std::string& t, std::function<void()> ac, int clickTimes) {
    (void)clickTimes;
    FinishAc = std::move(ac);
    info = WidgetChild<engine::Text>(this, "Text");
    picture_ = gameObject()->GetComponent<engine::Image>();
    ResetInfo();
    SetText(info, t);
    ShowAni();
}

void PracticeTip::ResetInfo() {
    if (info) SetAlpha(info, 1);
    if (picture_) SetSpriteAlpha(picture_, 1);
}

void PracticeTip::ShowAni() {
    PlaySound(kRiseSound);
    std::shared_ptr<bool> gone = gone_;
    // The move is relative: a tip at local y 40 ends at 140.
    engine::DOLocalMoveY(transform(), kRise, kRiseSeconds).SetRelative().OnComplete([this, gone] {
        if (!Alive(gone)) return;
        Post("PlayerStatusWndMoveToLvPos", std::any(MoveTip()));
    });
}

PracticeTip::MoveTipCallback PracticeTip::MoveTip() {
    std::shared_ptr<bool> gone = gone_;
    return [this, gone](engine::Transform* target) {
        if (!Alive(gone)) return;
        if (!picture_) {
            // Nothing to fade: hand the gain over at once.
            Finish(gone);
            return;
        }
        if (target) {
            // The text is gone after 0.2 s of the 0.5 s flight; the picture fades only on arrival,
            // so Finish comes about 0.8 s after the call.
            if (info) engine::DOFade(info, 0, 0.2f);
            engine::DOMove(transform(), target->position(), 0.5f)
                .SetEase(engine::Ease::InCubic)
                .OnComplete([this, gone] {
                    if (!Alive(gone)) return;
                    engine::DOFade(picture_, 0, 0.3f).OnComplete([this, gone] { Finish(gone); });
                });
            return;
        }
        if (info) engine::DOFade(info, 0, 0.3f);
        engine::DOFade(picture_, 0, 0.3f).OnComplete([this, gone] { Finish(gone); });
    };
}

void PracticeTip::Finish(const std::shared_ptr<bool>& gone) {
    if (!Alive(gone)) return;
    // The action is taken out before it runs, so a repeated Finish, as from a second call of the
    // callback, finds none to run again.
    std::function<void()> finish = std::move(FinishAc);
    FinishAc = nullptr;
    if (finish) finish();
    DestroySelf();
}

bool PracticeTip::Alive(const std::shared_ptr<bool>& gone) const {
    // The flag first: once it is set this tip may be freed.
    return !*gone && gameObject() && !gameObject()->IsDestroyed();
}

void PracticeTip::OnDestroy() {
    *gone_ = true;
    UIRoot::OnDestroy();
}

}  // namespace Halvoran
