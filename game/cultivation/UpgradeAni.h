#pragma once
// On a rise button of the practice window: shows the button and blinks it while the rise is affordable.
// The window hides the button by deactivating it; the next show starts the blinking anew.
#include "engine/tasks/CancellationTokenSource.h"
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class UpgradeAni : public UIRoot {
public:
    static constexpr float kBlinkPeriod = 0.6f;

    // Nothing when the button already shows (it is blinking).
    void ShowAni();
    void OnDestroy() override;

private:
    engine::CancellationTokenSource blink_;
};

}  // namespace Halvoran
