#pragma once
// Keeps at most one of its toggles on, and exactly one unless allowSwitchOff.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on);

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns off every other toggle of the group.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // The toggle that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Without allowSwitchOff: turns the first toggle on when none is, and keeps one when several are.
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
