/*
 * Pointer events only set a flag, and the next update acts on it; an object never entered hides on
 * its first update.
 */
#include "framework/ui/game/ClickOutside.h"

#include "engine/core/GameObject.h"

namespace Halvoran {

void ClickOutside::OnPointerEnter(engine::PointerEventData&) {
    isPointerInside = true;
}

void ClickOutside::OnPointerExit(engine::PointerEventData&) {
    isPointerInside = false;
}

void ClickOutside::Update() {
    if (!isPointerInside) gameObject()->SetActive(false);
}

}  // namespace Halvoran
