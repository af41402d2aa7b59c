#pragma once
// What a feature hands the cloud transition: the action to run while the clouds cover the screen and the
// one to run once they have parted.
#include <functional>

namespace Halvoran {

class TransitionsPara {
public:
    std::function<void()> midAction;
    std::function<void()> finishAction;

    TransitionsPara& SetMidAction(std::function<void()> value);
    TransitionsPara& SetFinishAction(std::function<void()> value);
};

}  // namespace Halvoran
