#pragma once
// Small readers the journey commands share: numbers written in a command's words, what a text shows and
// whether a widget stands on the screen.
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Halvoran::ScriptCommandSupport {

// A whole number written alone, a sign allowed.
inline bool WholeNumber(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

// A count: a whole number of at least 0, written alone.
inline bool Count(const std::string& word, long& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtol(word.c_str(), &end, 10);
    return end && *end == '\0' && out >= 0;
}

// A number written alone, a fraction or an exponent allowed.
inline bool Number(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end && *end == '\0';
}
inline std::optional<double> Number(const std::string& word) {
    double v = 0;
    if (!Number(word, v)) return std::nullopt;
    return v;
}

// What a text shows; "<no text>" without one, so that a failure says so.
inline std::string TextOf(const engine::Text* text) {
    return text ? text->text() : std::string("<no text>");
}

inline bool Shown(const engine::GameObject* go) {
    return go && go->activeInHierarchy();
}
inline bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

}  // namespace Halvoran::ScriptCommandSupport
