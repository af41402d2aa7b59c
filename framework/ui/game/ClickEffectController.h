#pragma once
// Counts rapid practice clicks: clicks less than half a game second apart
// make a series, and the series ends once half a second passes without one.
// The practice click writes CurClickTime; its click tip reads ConstantClickTimes.
#include "framework/core/MonoSingleton.h"

namespace Halvoran {

class ClickEffectController : public MonoSingleton<ClickEffectController> {
public:
    int& ConstantClickTimes() { return constantClickTimes; }
    float& PreClickTime() { return preClickTime; }
    float& CurClickTime() { return curClickTime; }

protected:
    void Start() override;
    void Update() override;

private:
    int constantClickTimes = 0;
    float preClickTime = 0;
    float curClickTime = 0;
};

}  // namespace Halvoran
