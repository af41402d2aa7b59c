/*
 * Keeps a widget's hover, press and selection flags, resolves them with its interactable state
 * into one visual state, and tints a target graphic to match. Handlers and setters change a flag
 * and then call UpdateVisualState, which reaches the graphic only if the tint differs from the
 * last one sent. A press asks the event system for the selection, but selected_ is set only in
 * OnSelect. Instances stay in a shared registry from OnEnable to OnDisable.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// A function-local static is built on first use, so the list exists whenever it is first asked
// for.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}
}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() {
    return Registry();
}

void Selectable::Awake() {
    Canvas::InstallSystems();
    // The first selectable on an object claims the rect transform's pointer and later ones leave
    // it alone; OnDestroy clears it only if it still points here.
    if (auto* rt = RectTransform::Ensure(gameObject()); rt && !rt->selectable_) rt->selectable_ = this;
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    UpdateVisualState();
}

void Selectable::OnDestroy() {
    if (auto* rt = RectTransform::Of(gameObject()); rt && rt->selectable_ == this) rt->selectable_ = nullptr;
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    pressed_ = false;
    pointerInside_ = false;
    // The selection is cleared only if this object holds it, so disabling one widget does not
    // deselect another.
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    selected_ = false;
    // White is the neutral tint, so the graphic returns to its own colours.
    if (auto* g = targetGraphic(); g && tintApplied_) g->SetCrossFadeColor(Color::White());
    tintApplied_ = false;
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Turning the flag off ends the press and releases the selection. Hover is kept, so the widget
    // can show as highlighted again once the flag is back on.
    if (!on) pressed_ = false;
    if (!on)
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    UpdateVisualState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    if (t == Transition::None) {
        if (auto* g = targetGraphic(); g && tintApplied_) g->SetCrossFadeColor(Color::White());
        tintApplied_ = false;
    }
    UpdateVisualState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    if (auto* old = targetGraphic(); old && old != g && tintApplied_) old->SetCrossFadeColor(Color::White());
    // appliedTint_ describes the old graphic; unless it is forgotten, the new one could be skipped
    // as already tinted.
    tintApplied_ = false;
    targetGraphic_ = g;
    UpdateVisualState();
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    tintApplied_ = false;
    UpdateVisualState();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    return StateFor(CanvasGroup::AllowsInteraction(gameObject()));
}

// The order of the tests is the priority: a widget that is pressed, selected and hovered shows
// Pressed, and a selected one shows Selected even under the pointer.
Selectable::SelectionState Selectable::StateFor(bool groupsAllow) const {
    if (!interactable_ || !groupsAllow || !isActiveAndEnabled()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
    if (transition_ != Transition::ColorTint || !isActiveAndEnabled()) return;
    ApplyVisualState(CanvasGroup::AllowsInteraction(gameObject()));
}

void Selectable::ApplyVisualState(bool groupsAllow) {
    if (transition_ != Transition::ColorTint || !isActiveAndEnabled()) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = colors_.normalColor;
    switch (StateFor(groupsAllow)) {
        case SelectionState::Normal:
            c = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    float m = colors_.colorMultiplier;
    // Channels, alpha included, are capped at 1: 0.8 with a multiplier of 1.5 would be 1.2 and
    // becomes 1.
    c = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
    // The flag is tested as well because appliedTint_ means nothing until a tint has been sent.
    if (tintApplied_ && appliedTint_ == c) return;
    g->SetCrossFadeColor(c);
    appliedTint_ = c;
    tintApplied_ = true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // There is no interactable test here, so a press also ends if the widget was blocked in the
    // meantime.
    pressed_ = false;
    UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisualState();
}

void Selectable::OnSelect() {
    selected_ = true;
    UpdateVisualState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    UpdateVisualState();
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.Get();
}

}  // namespace engine
