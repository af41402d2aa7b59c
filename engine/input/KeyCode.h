#pragma once
// Keyboard keys. Escape doubles as the phone's back key.
#include <string_view>

namespace engine {

enum class KeyCode {
    None = 0,
    Escape,  // the back key
    Return,
    Backspace,
    Tab,
    Space,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// "escape", "back" (the back key), "return"/"enter", "a", "0", "f5", "left"...; case-insensitive.
bool ParseKeyCode(std::string_view name, KeyCode& out);
const char* KeyCodeName(KeyCode key);

}  // namespace engine
