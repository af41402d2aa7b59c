/*
 * Runs one choice button from click to effect. Init stores the option and the tip, and RefreshInfo
 * copies the option's text and action or falls back to the placeholder. Choose locks the button
 * and hands HideOtherOption a callback, which starts the action and closes the tip if the option
 * was the last or has already failed. An action still unfinished at that point is watched by
 * CloseWhenFailed.
 */
#include "game/events/EventOption.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/Detached.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/events/ChooseTip.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;

// A choice that leads on finishes with its chain; when it ended in an error the tip closes then.
engine::Detached CloseWhenFailed(engine::Ref<ChooseTip> tip, engine::Task<bool> run) {
    const bool ok = co_await run;
    // The tip is looked up only after the wait, since it may be gone by then.
    if (ChooseTip* t = tip.Get(); t && !ok) t->CloseAsLastChoice();
}

}  // namespace

void EventOption::Init(ChooseTip* tip, std::optional<OptionsPara> para) {
    optionsPara = std::move(para);
    chooseTip = engine::Ref<ChooseTip>(tip);
    txtInfo = WidgetChild<engine::Text>(this, "Info");
    imgChosen = WidgetChild<engine::Image>(this, "");
    button = WidgetChild<engine::Button>(this, "");
    chooseAction = {};
    if (button)
        button->onClick().AddListener([this] {
            PlaySound(LibSounds::NormalButton);
            Choose();
        });
    RefreshInfo();
}

void EventOption::RefreshInfo() {
    if (optionsPara) {
        SetInfo(optionsPara->info);
        chooseAction = optionsPara->clickAction;
    } else {
        SetInfo(kPlaceholder);
        chooseAction = {};
    }
}

void EventOption::Choose() {
    // SetClickState below makes a second call stop here, so a double click starts the action once.
    if (button && !button->interactable()) return;
    SetClickState(false);
    ChooseTip* tip = chooseTip.Get();
    if (!tip) return;
    engine::Ref<ChooseTip> tipRef(tip);
    OptionsPara::Action action = chooseAction;
    // Without an option the button counts as last, so the placeholder closes the tip.
    const bool last = !optionsPara || optionsPara->isLast;
    const bool roam = optionsPara && optionsPara->isRoamEvent;
    // The callback holds copies and a Ref to the tip but not this button, so it does not need the
    // button to outlive the fade.
    auto after = [tipRef, action, last, roam] {
        engine::Task<bool> run;
        bool failed = false;
        if (action) {
            run = action();
            // Only a run that has already ended can count as failed here, either because it did
            // not succeed or because its result is false.
            failed = run.IsCompleted() && !(run.IsCompletedSuccessfully() && run.Result());
        }
        ChooseTip* t = tipRef.Get();
        if (t && (last || failed)) t->CloseAsLastChoice();
        if (roam) IGameMgr::Current().ChangeTimePauseState(true);
        if (action && !run.IsCompleted()) CloseWhenFailed(tipRef, std::move(run));
    };
    engine::Routines::Start(tip, tip->HideOtherOption(engine::Ref<EventOption>(this), std::move(after)));
}

void EventOption::Fade() {
    if (imgChosen) engine::DOFade(imgChosen, 0, ChooseTip::kFadeSeconds);
    if (txtInfo) engine::DOFade(txtInfo, 0, ChooseTip::kFadeSeconds);
}

void EventOption::SetInfo(const std::string& text) {
    SetText(txtInfo, text);
}

void EventOption::SetClickState(bool state) {
    if (button) button->SetInteractable(state);
}

}  // namespace Halvoran
