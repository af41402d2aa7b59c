/*
 * Ties one list row to one buff: the buff's timer signal redraws both texts, and its finish signal
 * takes the row down. Init makes both links, and Unsubscribe drops them together.
 */
#include "game/events/SacrificeBuffUI.h"

#include "engine/ui/Text.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/events/SacrificeBuffLogic.h"

namespace Halvoran {
namespace {

constexpr const char* kYearsLeftKey = "[SacrificeBuffUI.f4e92d3ede9abea729b6d971381da58f]";

}  // namespace

void SacrificeBuffUI::Init(std::shared_ptr<SacrificeBuffLogic> logic, std::function<void()> finishAction) {
    // A second Init must first let go of the former buff, or that buff would go on driving this
    // row.
    Unsubscribe();
    curLogic = std::move(logic);
    finish = std::move(finishAction);
    txtEffect = WidgetChild<engine::Text>(this, "Effect");
    txtYears = WidgetChild<engine::Text>(this, "Years");
    if (curLogic) {
        timeLink_.Connect(curLogic->BuffTimer().OnCurTime, [this](float v) { SetTime(v); });
        finishLink_.Connect(curLogic->OnFinish, [this] {
            // The buff is off the player by now; the row goes with it.
            Unsubscribe();
            // Runs before DestroySelf, so the window can drop its pointer while the row still
            // exists.
            if (finish) finish();
            DestroySelf();
        });
    }
    SetInfo();
}

void SacrificeBuffUI::SetInfo() {
    if (!curLogic) return;
    SetText(txtEffect, curLogic->Desc());
    Timer& timer = curLogic->BuffTimer();
    // What is left is the timer's span less the time already run: a maximum of 10 with 4 gone
    // gives 6.
    SetText(txtYears,
            GameText::Format("SacrificeBuffUI", kYearsLeftKey, {timer.MaxTime() - timer.CurTime()}));
}

void SacrificeBuffUI::SetTime(float) {
    SetInfo();
}

void SacrificeBuffUI::Unsubscribe() {
    timeLink_.Drop();
    finishLink_.Drop();
}

void SacrificeBuffUI::OnDestroy() {
    Unsubscribe();
    UIRoot::OnDestroy();
}

}  // namespace Halvoran
