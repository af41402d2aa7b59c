/*
 * Turns pointer events into click, down and up signals, with Selectable keeping the pressed state.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) onPointerDown_.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
    // Read before the base call, which may clear it; a release without a press stays silent.
    bool wasPressed = isPressed();
    Selectable::OnPointerUp(e);
    if (wasPressed) onPointerUp_.Invoke();
}

}  // namespace engine
