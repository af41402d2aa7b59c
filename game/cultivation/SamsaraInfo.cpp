/*
 * Swaps the widget and its opening button, so showing one hides the other; without a button only
 * the widget toggles.
 */
#include "game/cultivation/SamsaraInfo.h"

#include "engine/ui/Button.h"

namespace Halvoran {

void SamsaraInfo::Init(engine::Button* btn) {
    btnShowInfo = btn;
}

void SamsaraInfo::Show() {
    SetActive(gameObject(), true);
    if (btnShowInfo) SetActive(btnShowInfo, false);
}

void SamsaraInfo::Hide() {
    SetActive(gameObject(), false);
    if (btnShowInfo) SetActive(btnShowInfo, true);
}

}  // namespace Halvoran
