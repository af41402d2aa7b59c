/*
 * Runs the button of a timed event as two chained routines: the first counts preDura down to the
 * beginning, the second counts duration down to the end. OnTap shares these fields and reads
 * preDura to tell whether the event is open. A tap on an open event and the expiry both call
 * RemoveAction and then Leave, which stops the routines and destroys the object once.
 */
#include "game/events/BtnEvent.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/GameSpeed.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/events/EventItemLogic.h"
#include "game/events/RandEventMgr.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

constexpr float kSecondsPerYear = 2;

}  // namespace

float BtnEvent::TickSeconds() {
    // At speed 1 a year takes 2 real seconds, at speed 4 half a second. The routines ask again
    // before each wait, so a new speed counts from the next tick.
    return kSecondsPerYear / GameSpeed::Current();
}

void BtnEvent::Init(std::shared_ptr<EventItemLogic> l, std::function<void()> removeAc) {
    RemoveAction = std::move(removeAc);
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtPreTime = WidgetChild<engine::Text>(this, "PreTime");
    logic = std::move(l);
    if (!logic) {
        engine::Log::Error("BtnEvent: a timed event button without its event");
        return;
    }
    SetText(txtName, logic->Name());
    if (const auto& interval = logic->IntervalPara()) {
        duration = interval->Duration;
        // An Interval of 10 with an Advance of 3 leaves 7 years to count before the event begins.
        preDura = interval->Interval - interval->Advance;
    } else {
        engine::Log::Error("BtnEvent: the timed event \"" + logic->Name() + "\" has no interval");
    }
    button = WidgetChild<engine::Button>(this, "");
    if (button) button->onClick().AddListener([this] { OnTap(); });
    SetText(txtPreTime, GameText::Format("BtnEvent", kCountdownKey, {preDura}));
    engine::Routines::Start(this, EventPreDuration());
}

engine::Routine BtnEvent::EventPreDuration() {
    while (preDura > 0) {
        co_yield engine::WaitForSecondsRealtime(TickSeconds());
        preDura -= 1;
        if (!isDestroy) SetText(txtPreTime, GameText::Format("BtnEvent", kCountdownKey, {preDura}));
    }
    if (isDestroy) co_return;
    SetText(txtPreTime, GameText::GS(kBegunKey));
    // The open time starts to count only here, so the years of waiting take nothing from duration.
    engine::Routines::Start(this, EventDuration());
}

engine::Routine BtnEvent::EventDuration() {
    while (duration > 0) {
        co_yield engine::WaitForSecondsRealtime(TickSeconds());
        duration -= 1;
    }
    if (isDestroy) co_return;
    Toast(GameText::Format("BtnEvent", kEndedKey, {logic ? logic->Name() : std::string()}), true);
    if (RemoveAction) RemoveAction();
    // The run of the event ends without a choice, so its graph is let go.
    std::shared_ptr<EventItemLogic> unused = logic;
    // The local copy keeps the event alive through Leave, and the last call needs no member of the
    // destroyed button.
    Leave();
    if (unused) unused->RunUnusedAction();
}

void BtnEvent::OnTap() {
    PlaySound(LibSounds::NormalButton);
    if (isDestroy || !logic) return;
    // Before the beginning a tap only shows a message; the button stays and its count goes on.
    if (preDura > 0) {
        Toast(GameText::Format("BtnEvent", kNotYetKey, {logic->Name()}), false);
        return;
    }
    if (RemoveAction) RemoveAction();
    RandEventMgr::Instance()->ShowEvent(logic);
    Leave();
}

void BtnEvent::Leave() {
    engine::Routines::StopAll(this);
    if (isDestroy) return;
    isDestroy = true;
    engine::GameObject::Destroy(gameObject());
}

}  // namespace Halvoran
