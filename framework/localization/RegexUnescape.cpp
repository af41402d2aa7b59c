#include "framework/localization/RegexUnescape.h"

#include <cstdint>
#include <stdexcept>

namespace Corvane::Framework::Runtime::Localization {
namespace {

// Bytes from 0x80 up count as word characters, so a backslash before a non-ASCII character is
// rejected in Escape.
bool IsWordChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           c >= 0x80;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Example: 0x4E2D takes the three-byte branch and gives E4 B8 AD. Surrogate halves must not be
// passed in; Unit filters them out.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::string Run() {
        std::string out;
        // Enough for the whole result, since no escape yields more bytes than it takes up in the
        // text.
        out.reserve(text_.size());
        while (pos_ < text_.size()) {
            char c = text_[pos_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) throw std::invalid_argument("Illegal \\ at end of pattern.");
            Escape(out);
        }
        // A high surrogate still held when the text ends would otherwise vanish without a trace.
        FlushSurrogate(out);
        return out;
    }

private:
    // Takes exactly the given number of digits, so "\x414" yields "A" followed by a plain "4".
    uint32_t Hex(int digits) {
        uint32_t value = 0;
        for (int i = 0; i < digits; ++i) {
            int h = pos_ < text_.size() ? HexValue(text_[pos_]) : -1;
            if (h < 0) throw std::invalid_argument("Insufficient hex digits.");
            value = value * 16 + static_cast<uint32_t>(h);
            ++pos_;
        }
        return value;
    }

    // UTF-16 escapes may come in surrogate pairs; a lone half becomes the replacement character.
    void Unit(std::string& out, uint32_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // With two high halves in a row, the first is written as a replacement character and
            // the second is held.
            FlushSurrogate(out);
            high_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (high_) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                AppendUtf8(out, 0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00));
                high_ = 0;
            } else {
                AppendUtf8(out, 0xFFFD);
            }
            return;
        }
        FlushSurrogate(out);
        AppendUtf8(out, unit);
    }

    void FlushSurrogate(std::string& out) {
        if (high_) AppendUtf8(out, 0xFFFD);
        high_ = 0;
    }

    void Escape(std::string& out) {
        char c = text_[pos_++];
        if (c != 'u') FlushSurrogate(out);
        switch (c) {
            case 'a':
                out += '\a';
                return;
            case 'b':
                out += '\b';
                return;
            case 't':
                out += '\t';
                return;
            case 'n':
                out += '\n';
                return;
            case 'v':
                out += '\v';
                return;
            case 'f':
                out += '\f';
                return;
            case 'r':
                out += '\r';
                return;
            case 'e':
                out += '\x1B';
                return;
            case 'x':
                AppendUtf8(out, Hex(2));
                return;
            case 'u':
                Unit(out, Hex(4));
                return;
            case 'c': {
                if (pos_ >= text_.size()) throw std::invalid_argument("Missing control character.");
                char letter = text_[pos_++];
                if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
                // '@' to '_' map to 0 to 31, so both \cJ and \cj give 10, a line feed.
                if (letter < '@' || letter > '_')
                    throw std::invalid_argument("Unrecognized control character.");
                out += static_cast<char>(letter - '@');
                return;
            }
            default:
                break;
        }
        // Reads up to three octal digits and keeps the low eight bits: \101 gives 65, "A", while
        // \777 is 511 and becomes 255.
        if (c >= '0' && c <= '7') {
            uint32_t value = static_cast<uint32_t>(c - '0');
            for (int i = 0; i < 2 && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '7'; ++i)
                value = value * 8 + static_cast<uint32_t>(text_[pos_++] - '0');
            AppendUtf8(out, value & 0xFF);
            return;
        }
        // Unassigned letters, the digits 8 and 9, and "_" are errors, while punctuation stands for
        // itself, as in "\." for ".".
        if (IsWordChar(static_cast<unsigned char>(c)))
            throw std::invalid_argument(std::string("Unrecognized escape sequence \\") + c + ".");
        out += c;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    uint32_t high_ = 0;
};

}  // namespace

// Each call gets its own Reader, because the position and the held surrogate belong to a single
// pass.
std::string RegexUnescape::Unescape(std::string_view text) {
    return Reader(text).Run();
}

}  // namespace Corvane::Framework::Runtime::Localization
