/*
 * Keeps an on/off value, the alpha of its graphic and its group membership in step. Clicks and
 * both setters go through Set, while ToggleGroup switches other members off by writing their
 * fields directly. A toggle is registered with its group only while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    UpdateGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (auto* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (auto* g = group_.Get()) g->UnregisterToggle(this);
}

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
    group_ = group;
    // A disabled toggle just remembers the group; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    // An off toggle has faded its graphic to 0, so the old one is made visible again before it is
    // let go.
    if (auto* old = graphic_.Get(); old && old != g) old->SetCrossFadeAlpha(1);
    graphic_ = g;
    UpdateGraphic();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The group's last toggle that is on stays on unless the group allows switching off.
    if (!on && grouped && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1) return;
    isOn_ = on;
    UpdateGraphic();
    // The other toggles go off, and their listeners run, before this toggle's own listeners hear
    // of the change.
    if (on && grouped) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (auto* g = graphic_.Get()) g->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

Graphic* Toggle::graphic() const {
    return graphic_.Get();
}

}  // namespace engine
