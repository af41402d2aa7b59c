/*
 * Turns key names into KeyCode values and back. ParseKeyCode lowers the name, tries a table of
 * named keys, then single letters, digits and f1 to f12; KeyCodeName returns fixed strings. Both
 * reach letters, digits and function keys by offset, so each of those runs must stay consecutive
 * and in order in the enum. The two do not mirror each other: LeftArrow and Alpha0 are names given
 * out, but left and 0 are the names read in.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <charconv>
#include <string>

namespace engine {
namespace {

struct NamedKey {
    const char* name;
    KeyCode key;
};

// Names must be lower-case here, since they are compared with the lowered input. Several names may
// share one key.
const NamedKey kKeys[] = {
    {"escape", KeyCode::Escape},
    {"back", KeyCode::Escape},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"space", KeyCode::Space},
    {"delete", KeyCode::Delete},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"leftshift", KeyCode::LeftShift},
    {"rightshift", KeyCode::RightShift},
    {"leftcontrol", KeyCode::LeftControl},
    {"rightcontrol", KeyCode::RightControl},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for the negative values that bytes
    // above 127 have where char is signed.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool ParseKeyCode(std::string_view name, KeyCode& out) {
    std::string n = Lower(name);
    for (auto& k : kKeys)
        if (n == k.name) {
            out = k.key;
            return true;
        }
    // For "c" the offset is 2, which gives KeyCode::C. A lone "f" also ends here, as the letter.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
        out = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
        return true;
    }
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') {
        out = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
        return true;
    }
    // Two or three characters cover "f5" and "f12".
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        int f = 0;
        auto [end, ec] = std::from_chars(n.data() + 1, n.data() + n.size(), f);
        // The end check refuses trailing characters as in "f1x", and the range refuses "f0" and
        // "f13". A leading zero passes, so "f05" is F5.
        if (ec == std::errc{} && end == n.data() + n.size() && f >= 1 && f <= 12) {
            out = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
            return true;
        }
    }
    // `out` has not been written when the name is unknown.
    return false;
}

const char* KeyCodeName(KeyCode key) {
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                          "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
    static const char* const kF[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                     "F7", "F8", "F9", "F10", "F11", "F12"};
    int k = static_cast<int>(key);
    // These tables are indexed from the first key of their run, so Alpha3 gives index 3.
    if (key >= KeyCode::A && key <= KeyCode::Z) return kLetters[k - static_cast<int>(KeyCode::A)];
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return kDigits[k - static_cast<int>(KeyCode::Alpha0)];
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return kF[k - static_cast<int>(KeyCode::F1)];
    switch (key) {
        case KeyCode::Escape:
            return "Escape";
        case KeyCode::Return:
            return "Return";
        case KeyCode::Backspace:
            return "Backspace";
        case KeyCode::Tab:
            return "Tab";
        case KeyCode::Space:
            return "Space";
        case KeyCode::Delete:
            return "Delete";
        case KeyCode::LeftArrow:
            return "LeftArrow";
        case KeyCode::RightArrow:
            return "RightArrow";
        case KeyCode::UpArrow:
            return "UpArrow";
        case KeyCode::DownArrow:
            return "DownArrow";
        case KeyCode::Home:
            return "Home";
        case KeyCode::End:
            return "End";
        case KeyCode::LeftShift:
            return "LeftShift";
        case KeyCode::RightShift:
            return "RightShift";
        case KeyCode::LeftControl:
            return "LeftControl";
        case KeyCode::RightControl:
            return "RightControl";
        // None, Count and values outside the enum end here.
        default:
            return "None";
    }
}

}  // namespace engine
