#pragma once
// The two-frame icon of the process animation: each kind of process has its own pair of pictures, sound
// and pace; the icon's animator calls ChangeIcon to flip between the two.
#include <string>
#include <vector>

#include "engine/anim/IAnimationEventReceiver.h"
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

enum class ProcessAniType : int32_t;

class ChangeIconAni : public UIRoot, public engine::IAnimationEventReceiver {
public:
    std::vector<std::string> icons;
    int curIndex = 0;

    void StartAni(ProcessAniType type);
    void ChangeIcon();

    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;

private:
    void ShowFrame();
};

}  // namespace Halvoran
