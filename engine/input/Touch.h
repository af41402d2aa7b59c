#pragma once
// One pointer's state for the current frame.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, y up
    Vector2 deltaPosition;  // this frame
    Vector2 rawPosition;    // where it began
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
