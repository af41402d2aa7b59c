#pragma once
// A curtain on screens of the game that opens wide or draws narrow by resizing its own rectangle.
#include <functional>

#include "engine/tween/TweenHandle.h"
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class Curtain : public UIRoot {
public:
    static constexpr float kSeconds = 0.4f;

    engine::TweenHandle showTween;

    // Stops a resize under way where it is, then opens (isShow) or draws the curtain; ac runs when done.
    void ShowAni(bool isShow, std::function<void()> ac);
};

}  // namespace Halvoran
