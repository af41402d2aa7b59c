#pragma once
// The main-thread queue of raw input events. The window backend pushes its
// events here (flipping window y so that y grows upwards) and tests inject
// theirs; the queue is consumed at the Input phase of the next frame, so
// input pushed during a frame is seen by the frame after it. Not thread-safe.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputQueue {
public:
    // Events with a position that is not a finite number are refused with a logged error.
    static void Push(InputEvent e);
    static void PushPointerDown(Vector2 screenPos, int pointerId = 0);
    static void PushPointerMove(Vector2 screenPos, int pointerId = 0);
    static void PushPointerUp(Vector2 screenPos, int pointerId = 0);
    static void PushKeyDown(KeyCode key);
    static void PushKeyUp(KeyCode key);
    // Down then up in the same frame (a tap of the key).
    static void PushKey(KeyCode key);
    static void PushText(std::string utf8);

    static std::size_t pending();
    // Hands over every queued event in order and empties the queue.
    static std::vector<InputEvent> TakeAll();
    static void Clear();
};

}  // namespace engine
