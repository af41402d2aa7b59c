/*
 * Makes, reads and prints identifiers. Bytes are held in the order their digits are written, so
 * ToString gives back in lowercase what TryParse read, and Normalized gets its result by running
 * one after the other.
 */
#include "game/events/nodegraph/Guid.h"

#include <random>

namespace Corvane::NodeEditor::Runtime {

Guid Guid::NewGuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    Guid g;
    for (std::size_t i = 0; i < 16; i += 8) {
        uint64_t r = rng();
        for (std::size_t b = 0; b < 8; ++b) g.bytes_[i + b] = static_cast<uint8_t>(r >> (b * 8));
    }
    // Puts the version and variant bits over the random ones: 0xAB in byte 6 becomes 0x4B, 0xFF in
    // byte 8 becomes 0xBF.
    g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);
    g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);
    return g;
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    if (text.size() != 36) return false;
    Guid g;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return false;
            ++i;
            continue;
        }
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // The digit groups all have an even length, so a pair never spans a hyphen and the last
        // one starts at 34, which keeps i + 1 inside the text.
        int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        g.bytes_[byte++] = static_cast<uint8_t>(hi * 16 + lo);
        i += 2;
    }
    // Written only once the whole text fits, so a failed parse leaves out as it was.
    out = g;
    return true;
}

std::string Guid::Normalized(std::string_view text) {
    std::string dashed(text);
    if (text.size() == 32)
        dashed = std::string(text.substr(0, 8)) + "-" + std::string(text.substr(8, 4)) + "-" +
                 std::string(text.substr(12, 4)) + "-" + std::string(text.substr(16, 4)) + "-" +
                 std::string(text.substr(20));
    Guid parsed;
    return TryParse(dashed, parsed) ? parsed.ToString() : std::string(text);
}

std::string Guid::ToString() const {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes_[i] >> 4];
        text += digits[bytes_[i] & 0xF];
    }
    return text;
}

// A default Guid counts as empty; one from NewGuid cannot, as its version bits are set.
bool Guid::IsEmpty() const {
    for (uint8_t b : bytes_)
        if (b) return false;
    return true;
}

}  // namespace Corvane::NodeEditor::Runtime
