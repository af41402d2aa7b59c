#pragma once
// The settings form's game-level actions: saving the game, its toasts, the account id, the feedback page
// and the road back to the title page to pick another slot. The form sits below the game layer, so the
// game fills its hooks at start-up.
namespace Halvoran {

class SettingActions {
public:
    static void Install();
};

}  // namespace Halvoran
