/*
 * Enforces the one-on rule over a list of registered toggles, in registration order. A toggle that
 * goes on calls NotifyToggleOn to clear the others, and EnsureValidState repairs the state at
 * Start or when switching off becomes disallowed.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::SetAllowSwitchOff(bool on) {
    allowSwitchOff_ = on;
    if (!on && IsAwake()) EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t && std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
    // Iterates over a copy, since a listener may register or unregister toggles.
    auto list = toggles_;
    for (Toggle* other : list)
        if (other != t && other->isOn_) {
            // Written directly, so the check in Toggle::Set that keeps the last toggle on does not
            // apply.
            other->isOn_ = false;
            other->UpdateGraphic();
            if (notify) other->onValueChanged_.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    // Otherwise Toggle::Set would refuse to turn off the last toggle. The group may be left with
    // none on.
    allowSwitchOff_ = true;
    auto list = toggles_;
    for (Toggle* t : list) t->Set(false, notify);
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    if (toggles_.empty()) return;
    Toggle* first = GetFirstActiveToggle();
    if (!first && !allowSwitchOff_) {
        toggles_.front()->SetIsOn(true);
        return;
    }
    // When several are on, the earliest registered one stays.
    if (first) NotifyToggleOn(first);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnDestroy() {
    toggles_.clear();
}

}  // namespace engine
