#include "framework/utilities/game/Extension.h"

#include <locale.h>

#include <clocale>
#include <cstdint>
#include <cwctype>

namespace CorvaneUtility::Runtime {
namespace {

// Reads one UTF-8 sequence; a broken byte counts as one character of its own.
uint32_t NextCodePoint(std::string_view s, std::size_t& at, std::size_t& length) {
    auto b = static_cast<unsigned char>(s[at]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= s.size()) {
        length = 1;
        return 0xFFFD;
    }
    uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        auto c = static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
        if ((c & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    length = static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Unicode classes come from the C library's UTF-8 locale, never from the process's global one.
locale_t Utf8() {
    static locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!l) l = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
        return l;
    }();
    return locale;
}

// Decimal digits of the scripts that have them, each a run of ten from these code points (the C library
// files most of them under letters).
bool IsDigit(uint32_t cp) {
    if (cp < 0x80) return cp >= '0' && cp <= '9';
    static constexpr uint32_t kZeros[] = {
        0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
        0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90,
        0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
    };
    for (uint32_t zero : kZeros)
        if (cp >= zero && cp < zero + 10) return true;
    return false;
}

bool IsLetterOrDigit(uint32_t cp) {
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    if (cp == 0xFFFD) return false;
    if (IsDigit(cp)) return true;
    if (locale_t l = Utf8()) return iswalnum_l(static_cast<wint_t>(cp), l) != 0;
    // Without a UTF-8 locale: the CJK ideographs at least.
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF);
}

}  // namespace

std::string Extension::ConvertToAlphanumeric(std::string_view input) {
    std::string out;
    bool leading = true;
    for (std::size_t at = 0; at < input.size();) {
        std::size_t length = 1;
        uint32_t cp = NextCodePoint(input, at, length);
        bool keep = cp == '_' || IsLetterOrDigit(cp);
        if (keep && leading && IsDigit(cp)) keep = false;
        if (keep) {
            out.append(input.substr(at, length));
            leading = false;
        }
        at += length;
    }
    return out;
}

}  // namespace CorvaneUtility::Runtime
