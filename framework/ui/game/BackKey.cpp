/*
 * Ties a back-key action to a form without keeping the form alive. The action runs only if the
 * form still exists and is among the open ones; otherwise a flag is raised, which the caller reads
 * and clears.
 */
#include "framework/ui/game/BackKey.h"

#include <algorithm>
#include <vector>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"

namespace Halvoran {
namespace {

bool staleEntryRan = false;

bool IsShown(const UIFormRoot& form) {
    // With no UI component nothing counts as shown, so the entry is treated as stale.
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    if (!ui) return false;
    const std::vector<Corvane::Framework::Runtime::HotFix::UI::UIFormBase*> open = ui->GetAll();
    return std::find(open.begin(), open.end(), &form) != open.end();
}

}  // namespace

void PushBackKeyAction(UIFormRoot& form, std::function<void(UIFormRoot&)> action) {
    auto self = form.weak_from_this();
    IGameMgr::Current().SetExitGameAction([self, action = std::move(action)] {
        auto alive = LiveForm<UIFormRoot>(self);
        // A form closed by its own button leaves its entry behind.
        if (!alive || !IsShown(*alive)) {
            staleEntryRan = true;
            return;
        }
        action(*alive);
    });
}

// Reading resets the flag, so one stale run is reported once: true, then false until another
// occurs.
bool TakeStaleBackKeyEntry() {
    const bool stale = staleEntryRan;
    staleEntryRan = false;
    return stale;
}

}  // namespace Halvoran
