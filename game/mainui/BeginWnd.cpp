#include "game/mainui/BeginWnd.h"

#include <cstdint>

namespace Halvoran {
namespace {

// One UTF-8 sequence from `at`: its code point and length; a malformed one gives -1 and length 1.
struct Decoded {
    int32_t codePoint;
    std::size_t length;
};

Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || at + length > text.size()) return {-1, 1};
    int32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {-1, 1};
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // An overlong form would let a disguised character through.
    static constexpr int32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[length]) return {-1, 1};
    return {cp, length};
}

bool IsChinese(int32_t codePoint) {
    return codePoint >= 0x4E00 && codePoint <= 0x9FA5;
}

}  // namespace

bool BeginWnd::CheckChinese(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (!IsChinese(d.codePoint)) return false;
        at += d.length;
    }
    return true;
}

std::string BeginWnd::ReplaceToChinese(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (IsChinese(d.codePoint)) kept.append(text.substr(at, d.length));
        at += d.length;
    }
    return kept;
}

}  // namespace Halvoran
