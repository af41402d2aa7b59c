#pragma once
// A switch button with a blinking upgrade mark: the mark fades in and out while an upgrade waits.
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
}

namespace Halvoran {

class ChangeInfo : public UIRoot {
public:
    static constexpr const char* kRoutineKey = "ChangeInfo";

    engine::Image* imgTip = nullptr;
    bool isShowTip = false;

    bool IsShowTip() const { return isShowTip; }

    void Init();
    void ShowUpgradeTip(bool show);
};

}  // namespace Halvoran
