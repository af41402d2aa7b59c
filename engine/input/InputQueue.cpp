/*
 * Checks raw input events and holds them in one static list until they are taken. The helpers for
 * pointers, keys and text fill in an InputEvent and go through Push, the one place that refuses
 * events and asks for the frame system. Arrival order is kept until TakeAll hands the list over.
 */
#include "engine/input/InputQueue.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
std::vector<InputEvent>& Queue() {
    static std::vector<InputEvent> q;
    return q;
}
}  // namespace

void InputQueue::Push(InputEvent e) {
    bool pointer = e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerMove ||
                   e.type == InputEvent::Type::PointerUp;
    // Infinity is refused as well as NaN.
    if (pointer && (!std::isfinite(e.position.x) || !std::isfinite(e.position.y))) {
        Log::Error("InputQueue: pointer event with a position that is not a number was dropped");
        return;
    }
    // None is 0 and Count sits one past F12, so what passes is a declared key.
    if ((e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp) &&
        (e.key <= KeyCode::None || e.key >= KeyCode::Count)) {
        Log::Error("InputQueue: key event without a valid key was dropped");
        return;
    }
    // Runs for each accepted event, so the first one is enough to get the queue consumed.
    Input::InstallSystem();
    Queue().push_back(std::move(e));
}

void InputQueue::PushPointerDown(Vector2 p, int id) {
    Push({InputEvent::Type::PointerDown, p, id, KeyCode::None, {}});
}
void InputQueue::PushPointerMove(Vector2 p, int id) {
    Push({InputEvent::Type::PointerMove, p, id, KeyCode::None, {}});
}
void InputQueue::PushPointerUp(Vector2 p, int id) {
    Push({InputEvent::Type::PointerUp, p, id, KeyCode::None, {}});
}
void InputQueue::PushKeyDown(KeyCode k) {
    Push({InputEvent::Type::KeyDown, {}, 0, k, {}});
}
void InputQueue::PushKeyUp(KeyCode k) {
    Push({InputEvent::Type::KeyUp, {}, 0, k, {}});
}
void InputQueue::PushKey(KeyCode k) {
    PushKeyDown(k);
    PushKeyUp(k);
}
void InputQueue::PushText(std::string utf8) {
    if (utf8.empty()) return;
    Push({InputEvent::Type::Text, {}, 0, KeyCode::None, std::move(utf8)});
}

std::size_t InputQueue::pending() {
    return Queue().size();
}

std::vector<InputEvent> InputQueue::TakeAll() {
    std::vector<InputEvent> out;
    // Swapping empties the queue before the caller handles the events, so one pushed meanwhile
    // waits for the next take.
    out.swap(Queue());
    return out;
}

void InputQueue::Clear() {
    Queue().clear();
}

}  // namespace engine
