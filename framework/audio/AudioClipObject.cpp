/*
 * Turns an asset name into identifier text by walking its UTF-8 bytes and then cutting leading
 * digits.
 */
#include "framework/audio/AudioClipObject.h"

#include <cctype>

namespace Corvane::Framework::Runtime::Audio {

std::string AudioClipObject::SafeName() const {
    return ConvertToAlphanumeric(m_Name);
}

std::string AudioClipObject::ConvertToAlphanumeric(const std::string& input) {
    std::string out;
    for (std::size_t i = 0; i < input.size();) {
        unsigned char c = static_cast<unsigned char>(input[i]);
        if (c < 0x80) {
            if (std::isalnum(c) || c == '_') out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Beyond ASCII the names are Chinese, which count as letters: keep the whole character.
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // A stray continuation byte (length 1) or a character cut short by the end of the string
        // is dropped.
        if (length > 1 && i + length <= input.size()) out.append(input, i, length);
        i += length;
    }
    // Digits are stripped after the filtering, so "-1_Click 2" first becomes "1_Click2" and then
    // "_Click2".
    std::size_t digits = 0;
    while (digits < out.size() && std::isdigit(static_cast<unsigned char>(out[digits]))) ++digits;
    return out.substr(digits);
}

}  // namespace Corvane::Framework::Runtime::Audio
