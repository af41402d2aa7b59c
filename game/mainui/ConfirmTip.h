#pragma once
// The tip of the toast form that the player must tap away: one text over a screen-wide button. The
// button wakes a second after the tip is shown, so a tap meant for the screen below cannot close it.
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Halvoran {

class ConfirmTip : public UIRoot {
public:
    std::function<void()> clickAction;
    engine::Text* txtTip = nullptr;

    void Init();
    // Shows the tip with the text; the action replaces any earlier one.
    void SetTip(const std::string& info, std::function<void()> ac);
    // Enables the button one second later.
    engine::Task<> SetBtnHideEnable();

private:
    void OnClick();

    engine::Button* button_ = nullptr;
};

}  // namespace Halvoran
