#pragma once
// The stamp that lands before a rush job begins: it pauses game time, fades and scales in, and then
// runs the caller's action, which resumes time.
#include <functional>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class BeginTip : public UIRoot {
public:
    static constexpr float kShowSeconds = 0.4f;
    static constexpr float kHoldSeconds = 0.3f;

    void ShowTipAni(std::function<void()> action);

private:
    std::function<void()> finish;
};

}  // namespace Halvoran
