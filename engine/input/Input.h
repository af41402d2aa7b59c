#pragma once
// Polled input state of the current frame, built at the Input phase from the
// input queue: touches with phases, the mouse (pointer 0), keys and typed
// text. The same events are handed on to the event system in order.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // Pointers down this frame or released in it. A pointer pressed and released in one
    // frame is reported once, as Ended (GetMouseButtonDown still reads true for it).
    static const std::vector<Touch>& touches();
    static int touchCount();
    static Touch GetTouch(int index);  // out of range gives a default touch

    // Only button 0 exists: pointer 0 (the mouse or the first finger).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector3 mousePosition();

    static bool anyTouchHeld();
    // Pointer 0 went down this frame.
    static bool primaryPointerPressedThisFrame();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // The back key (Escape) went down this frame.
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // Text typed this frame, UTF-8.
    static const std::string& inputString();

    // Raw events as they are consumed, then once per frame after the last one (the event system listens).
    static Signal<const InputEvent&>& onEvent();
    static Signal<>& onFrame();

    // Consumes the queue: what the Input phase runs each frame.
    static void ProcessFrame();
    // Adds the Input phase system to the frame loop once.
    static void InstallSystem();
    // Forgets every pointer, key and queued event (tests).
    static void Reset();
};

}  // namespace engine
