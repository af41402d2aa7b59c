#pragma once
// One of the five main-window buttons of the navigation bar: it asks the bar to switch to its window,
// lights up while its window is shown and carries a red tip mark that features switch on.
#include "framework/ui/game/UIRoot.h"
#include "game/mainui/WndName.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class ChangePanelButton : public UIRoot {
public:
    static constexpr const char* kChosenColor = "#FFFFFF";
    static constexpr const char* kIdleColor = "#AB5C5C";

    WndName curWnd = WndName::None;
    engine::Image* imgChoose = nullptr;
    engine::Text* txtName = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* tip = nullptr;

    WndName CurWnd() const { return curWnd; }

    void Init(WndName wnd);
    void ShowWnd();
    void ChangeState(bool isChoose);
    void SetTipState(bool show);
    // The button's own window is open to the player; the sect window needs practice level 1.
    bool JudgeIsUnLocked() const;
    // True when the player has reached practice level lv; otherwise a toast names that level.
    static bool JudgeUnlockHelp(int lv);

private:
    void OnClicked();
    bool wired_ = false;
};

}  // namespace Halvoran
