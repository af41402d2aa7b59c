/*
 * Each enable cancels the wait still pending and starts a new one, whose end deactivates the
 * object.
 */
#include "framework/utilities/game/HideObjAutoHelper.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Routines.h"

namespace Halvoran {

using WaitFor = CorvaneUtility::Runtime::RuntimeUtilities::WaitFor;

void HideObjAutoHelper::OnEnable() {
    // A wait left over from an earlier showing would otherwise hide the object before its full
    // time.
    engine::Routines::StopAll(this);
    if (gameObject()->activeInHierarchy()) engine::Routines::Start(this, HideLater());
}

void HideObjAutoHelper::OnDisable() {
    gameObject()->SetActive(false);
}

engine::Routine HideObjAutoHelper::HideLater() {
    co_yield WaitFor::Selected(selector);
    gameObject()->SetActive(false);
}

}  // namespace Halvoran
