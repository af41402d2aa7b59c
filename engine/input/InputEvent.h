#pragma once
// One raw input event as a backend or a test injects it.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Type type = Type::PointerMove;
    Vector2 position;   // screen pixels, y up from the bottom-left
    int pointerId = 0;  // 0 is the mouse or the first finger
    KeyCode key = KeyCode::None;
    std::string text;  // UTF-8 typed text
};

}  // namespace engine
