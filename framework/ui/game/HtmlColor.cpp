/*
 * Checks length and digits before converting anything, so a rejected string leaves the caller's
 * colour untouched. Parse adds the log line to that check, and Get turns a failure into a clear
 * colour.
 */
#include "framework/ui/game/HtmlColor.h"

#include <string>

#include "engine/core/Log.h"

namespace Halvoran {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Negative marks a character that is no hexadecimal digit.
    return -1;
}

}  // namespace

bool HtmlColor::TryParse(std::string_view text, engine::Color& out) {
    if (text.size() < 2 || text[0] != '#') return false;
    std::string_view hex = text.substr(1);
    std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    for (char c : hex)
        if (HexDigit(c) < 0) return false;
    bool pairs = n >= 6;
    // Alpha stays 255, fully opaque, when the string has none.
    int parts[4] = {255, 255, 255, 255};
    int count = pairs ? static_cast<int>(n / 2) : static_cast<int>(n);
    for (int i = 0; i < count; ++i) {
        if (pairs)
            parts[i] = HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
        else
            parts[i] = HexDigit(hex[i]) * 17;
    }
    out = {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
    return true;
}

bool HtmlColor::Parse(std::string_view text, engine::Color& out) {
    if (TryParse(text, out)) return true;
    engine::Log::Error("Error html color string : " + std::string(text));
    return false;
}

engine::Color HtmlColor::Get(std::string_view text) {
    engine::Color c;
    return Parse(text, c) ? c : engine::Color::Clear();
}

}  // namespace Halvoran
