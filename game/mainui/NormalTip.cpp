/*
 * Runs one toast from its entry to its own destruction. ShowTip copies the para into the fields,
 * shows the window and starts the entry tween for its type. AfterShown then either sends the toast
 * out through Leave or arms Update to wait for a touch. Both exits end in Finish, and only the
 * touch exit sets game time back to Normal. Init must come before ShowTip, as it looks up the text
 * and background.
 */
#include "game/mainui/NormalTip.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

void NormalTip::Init() {
    txtNormalTip = WidgetChild<engine::Text>(this, "Tip");
    background_ = gameObject()->GetComponent<engine::Image>();
    duration = 0.6f;
}

void NormalTip::ShowTip(const TipPara& para) {
    needClick = para.needClick;
    duration = para.dura;
    SetText(txtNormalTip, para.info);
    info = para.info;
    noted = para.needNote;
    finishAction = para.finishAction;
    type = para.type;
    SetWndState(true);
    if (type == TipType::News)
        NewsTipAni();
    else
        NormalTipAni();
}

void NormalTip::NormalTipAni() {
    engine::DOLocalMoveY(transform(), 20, 0.5f).SetRelative().OnComplete([this] { AfterShown(); });
}

void NormalTip::NewsTipAni() {
    // The relative tween adds 1 to the y scale: a banner starting at 0 ends at 1, with x and z
    // unchanged.
    engine::DOScale(transform(), engine::Vector3{0, 1, 0}, 0.3f).SetRelative().OnComplete([this] {
        AfterShown();
    });
}

void NormalTip::AfterShown() {
    if (!needClick) {
        Leave();
        return;
    }
    // Armed only after the entry tween, so earlier touches don't close the toast. The finish
    // action runs now, before the tap, and not again on closing.
    isCheckClick = true;
    if (finishAction) finishAction();
}

void NormalTip::Leave() {
    auto done = [this] {
        if (finishAction) finishAction();
        Finish(false);
    };
    if (type == TipType::News)
        Shrink(0.3f, duration, done);
    else
        FadeOut(0.3f, duration, done);
}

void NormalTip::Update() {
    if (!isCheckClick || engine::Input::touchCount() == 0) return;
    if (engine::Input::GetTouch(0).phase != engine::TouchPhase::Began) return;
    CloseOnTouch();
}

void NormalTip::CloseOnTouch() {
    // Disarmed first, so that another touch during the exit tween can't start a second exit.
    isCheckClick = false;
    auto done = [this] { Finish(true); };
    if (type == TipType::News)
        FadeOut(0.1f, 0, done);
    else
        Shrink(0.1f, duration, done);
}

void NormalTip::Finish(bool resumeTime) {
    if (resumeTime) IGameMgr::Current().ChangeTimeState(TimeState::Normal);
    DestroySelf();
}

void NormalTip::FadeOut(float seconds, float delay, std::function<void()> done) {
    if (txtNormalTip) engine::DOFade(txtNormalTip, 0, seconds).SetDelay(delay);
    // The background's fade ends the toast; without one the text's does.
    engine::Graphic* last = background_ ? static_cast<engine::Graphic*>(background_) : txtNormalTip;
    // With neither graphic no tween can carry the callback, so it runs at once, without the delay.
    if (!last) {
        done();
        return;
    }
    engine::DOFade(last, 0, seconds).SetDelay(delay).OnComplete(std::move(done));
}

void NormalTip::Shrink(float seconds, float delay, std::function<void()> done) {
    engine::Vector3 scale = transform()->localScale();
    engine::DOScale(transform(), engine::Vector3{scale.x, 0, scale.z}, seconds)
        .SetDelay(delay)
        .OnComplete(std::move(done));
}

}  // namespace Halvoran
