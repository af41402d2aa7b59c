#pragma once
// What a feature hands the process animation: which icon to animate and the action to run once the bar
// is full and the animation has closed.
#include <cstdint>
#include <functional>

namespace Halvoran {

enum class ProcessAniType : int32_t { FindSect = 0, LearnBook = 1, Sacrifice = 2, Eat = 3 };

class ProcessPara {
public:
    ProcessAniType Type() const { return type; }
    void SetType(ProcessAniType value) { type = value; }
    const std::function<void()>& FinishAc() const { return finishAc; }
    void SetFinishAc(std::function<void()> value) { finishAc = std::move(value); }

    ProcessPara& SetAniType(ProcessAniType value);
    ProcessPara& SetFinishAction(std::function<void()> value);

private:
    ProcessAniType type = ProcessAniType::FindSect;
    std::function<void()> finishAc;
};

}  // namespace Halvoran
