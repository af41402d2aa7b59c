/*
 * Shows a text that stays until the player taps it, with the tap held off at first. Init comes
 * before anything else, since it finds the widgets and leaves the button disabled. SetTip then
 * shows the text and starts the timer that enables the button, and OnClick runs the action and
 * hides the tip.
 */
#include "game/mainui/ConfirmTip.h"

#include "engine/core/Ref.h"
#include "engine/tasks/Delay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

void ConfirmTip::Init() {
    txtTip = WidgetChild<engine::Text>(this, "TipRim/Tip");
    button_ = WidgetChild<engine::Button>(this, "");
    if (!button_) return;
    button_->SetEnabled(false);
    button_->onClick().AddListener([this] { OnClick(); });
}

void ConfirmTip::SetTip(const std::string& info, std::function<void()> ac) {
    SetWndState(true);
    clickAction = std::move(ac);
    SetText(txtTip, info);
    SetBtnHideEnable().Forget();
}

engine::Task<> ConfirmTip::SetBtnHideEnable() {
    // The button may be destroyed during the wait; the Ref then gives null, where the raw pointer
    // would dangle.
    engine::Ref<engine::Button> button(button_);
    co_await engine::Delay(1.0);
    if (engine::Button* b = button.Get()) b->SetEnabled(true);
}

void ConfirmTip::OnClick() {
    PlaySound(LibSounds::NormalButton);
    IGameMgr::Current().ChangeTimeState(TimeState::Normal);
    if (clickAction) clickAction();
    SetWndState(false);
    // Disabled again so that the next tip also starts with a button that ignores taps.
    if (button_) button_->SetEnabled(false);
    IGameMgr::Current().SetCanGetPracticeInc(true);
}

}  // namespace Halvoran
