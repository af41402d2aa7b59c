/*
 * Turns queued input events into a per-frame picture of pointers, keys and text that the static
 * getters answer from. Once a frame ProcessFrame clears what lasted one frame, applies the queued
 * events in order, passes the accepted ones to onEvent listeners, rebuilds the touch list and
 * fires onFrame. Everything lives in the single State behind S(), without a lock. Pointer 0
 * doubles as the mouse and its button 0.
 */
#include "engine/input/Input.h"

#include <array>
#include <map>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"

namespace engine {
namespace {

// down lasts from press to release; began, ended and moved tell what happened in this frame, and
// several can be set together.
struct PointerState {
    Touch touch;
    bool down = false;
    bool began = false;
    bool ended = false;
    bool moved = false;
};

constexpr int kKeys = static_cast<int>(KeyCode::Count);

struct State {
    std::map<int, PointerState> pointers;
    std::vector<Touch> touches;
    std::array<bool, kKeys> held{}, down{}, up{};
    bool mouseDown = false, mouseUp = false;
    Vector3 mousePosition;
    std::string text;
};

State& S() {
    static State s;
    return s;
}

// Values out of range share slot 0. The key getters treat slot 0 as no key, but a press there
// still counts for anyKeyDown.
int Index(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeys ? i : 0;
}

// Applies one event; returns whether it goes on to listeners.
bool Apply(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case InputEvent::Type::PointerDown: {
            PointerState& p = s.pointers[e.pointerId];
            if (p.down) {
                Log::Warning("Input: pointer " + std::to_string(e.pointerId) + " pressed while already down");
                return false;
            }
            p.down = true;
            p.began = true;
            p.touch.fingerId = e.pointerId;
            p.touch.deltaPosition = {};
            p.touch.position = e.position;
            p.touch.rawPosition = e.position;
            if (e.pointerId == 0) {
                s.mouseDown = true;
                s.mousePosition = e.position;
            }
            return true;
        }
        case InputEvent::Type::PointerMove: {
            if (e.pointerId == 0) s.mousePosition = e.position;
            auto it = s.pointers.find(e.pointerId);
            if (it != s.pointers.end() && it->second.down) {
                PointerState& p = it->second;
                if (!(p.touch.position == e.position)) {
                    // Moves add up over the frame: from x 10 to 14 and then to 20 gives a delta of
                    // 10.
                    p.touch.deltaPosition += e.position - p.touch.position;
                    p.touch.position = e.position;
                    p.moved = true;
                }
            }
            return true;  // a move without a press is a hover
        }
        case InputEvent::Type::PointerUp: {
            auto it = s.pointers.find(e.pointerId);
            if (it == s.pointers.end() || !it->second.down)
                return false;  // its press came before we listened
            PointerState& p = it->second;
            p.touch.deltaPosition += e.position - p.touch.position;
            p.touch.position = e.position;
            // The entry stays in the map until the next ProcessFrame, so that this frame can still
            // report the touch as Ended.
            p.down = false;
            p.ended = true;
            if (e.pointerId == 0) {
                s.mouseUp = true;
                s.mousePosition = e.position;
            }
            return true;
        }
        case InputEvent::Type::KeyDown: {
            int i = Index(e.key);
            if (s.held[i]) return false;  // key repeat
            s.held[i] = true;
            s.down[i] = true;
            return true;
        }
        case InputEvent::Type::KeyUp: {
            int i = Index(e.key);
            if (!s.held[i]) return false;
            s.held[i] = false;
            s.up[i] = true;
            return true;
        }
        case InputEvent::Type::Text:
            s.text += e.text;
            return true;
    }
    return false;
}

}  // namespace

// Ordered by pointer id, as the map is, so an index can mean another finger once one has left;
// fingerId identifies it.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().mouseDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().mouseUp;
}
bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.down;
}
Vector3 Input::mousePosition() {
    return S().mousePosition;
}

bool Input::anyTouchHeld() {
    for (auto& [id, p] : S().pointers)
        if (p.down) return true;
    return false;
}
bool Input::primaryPointerPressedThisFrame() {
    return S().mouseDown;
}

bool Input::GetKeyDown(KeyCode k) {
    return Index(k) && S().down[Index(k)];
}
bool Input::GetKey(KeyCode k) {
    return Index(k) && S().held[Index(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return Index(k) && S().up[Index(k)];
}
// A press of pointer 0 counts as a key here.
bool Input::anyKeyDown() {
    for (bool d : S().down)
        if (d) return true;
    return S().mouseDown;
}
const std::string& Input::inputString() {
    return S().text;
}

Signal<const InputEvent&>& Input::onEvent() {
    static Signal<const InputEvent&> s;
    return s;
}
Signal<>& Input::onFrame() {
    static Signal<> s;
    return s;
}

void Input::ProcessFrame() {
    State& s = S();
    // Drops pointers released last frame, whose Ended phase has been reported by now. This must
    // come before the new events, which set these flags again.
    std::erase_if(s.pointers, [](auto& kv) { return !kv.second.down; });
    for (auto& [id, p] : s.pointers) {
        p.began = p.ended = p.moved = false;
        p.touch.deltaPosition = {};
    }
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown = s.mouseUp = false;
    s.text.clear();

    // Listeners run right after their event is applied, so they see its effect on keys and mouse,
    // while touches() still holds the previous frame's list.
    for (auto& e : InputQueue::TakeAll())
        if (Apply(e)) onEvent().Invoke(e);

    s.touches.clear();
    for (auto& [id, p] : s.pointers) {
        Touch t = p.touch;
        t.phase = p.ended   ? TouchPhase::Ended
                  : p.began ? TouchPhase::Began
                  : p.moved ? TouchPhase::Moved
                            : TouchPhase::Stationary;
        // A release and a new press within one frame leave both flags set; the pointer is down
        // again, so Began wins. A press and release within one frame stays Ended.
        if (p.down && p.began) t.phase = TouchPhase::Began;
        s.touches.push_back(t);
    }
    onFrame().Invoke();
}

// A second registration would run ProcessFrame twice a frame, and the second run would clear the
// presses found by the first.
void Input::InstallSystem() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameLoop::AddSystem(FramePhase::Input, "Input", [] { Input::ProcessFrame(); });
}

// Listeners of onEvent and onFrame and the installed system are kept; only the state and the
// queued events go.
void Input::Reset() {
    State& s = S();
    s = State{};
    InputQueue::Clear();
}

}  // namespace engine
