/*
 * Most of the text helpers are thin layers over the runtime library's formatter; the line reader,
 * the field-name spacing and the digit grouping are worked out here. ReadLine keeps no state of
 * its own: the caller's position carries the progress, and SplitToLines calls it until it returns
 * nothing. FormatNumber with a format string builds on the plain one and turns a missing value
 * into empty text.
 */
#include "framework/utilities/game/Utility.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/graphics/Sprite.h"
#include "framework/core/FullTypeName.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran {
namespace {

using RuntimeText = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// Tests ASCII letters only, independent of the locale; the bytes of a multi-byte UTF-8 character
// are neither upper nor lower case.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

void Utility::GetAsset(Config::AssetReferenceSpriteAsset& reference,
                       std::function<void(std::shared_ptr<engine::Sprite>)> loadSuccess) {
    // The explicit template argument selects the template in the header; without it this overload
    // would call itself.
    GetAsset<engine::Sprite>(reference, std::move(loadSuccess));
}

std::string Utility::Platform::GetPlatform() {
    return engine::Application::platform();
}

std::string Utility::Text::Format(const std::string& format, const Arg& arg0) {
    return RuntimeText::Format(format, arg0);
}

std::string Utility::Text::Format(const std::string& format, const Arg& arg0, const Arg& arg1) {
    return RuntimeText::Format(format, arg0, arg1);
}

std::string Utility::Text::Format(const std::string& format, const Arg& arg0, const Arg& arg1,
                                  const Arg& arg2) {
    return RuntimeText::Format(format, std::vector<Arg>{arg0, arg1, arg2});
}

std::string Utility::Text::Format(const std::string& format, const std::vector<Arg>* args) {
    return RuntimeText::Format(format, args);
}

std::optional<std::string> Utility::Text::ReadLine(std::string_view text, std::size_t& position) {
    // Because the end of the text gives nothing, a final line break adds no empty line: "a\n" is
    // one line, while "a\n\nb" is three with an empty one in the middle.
    if (position >= text.size()) return std::nullopt;
    std::size_t end = text.find_first_of("\r\n", position);
    if (end == std::string_view::npos) {
        std::string rest(text.substr(position));
        position = text.size();
        return rest;
    }
    std::string line(text.substr(position, end - position));
    // CR LF is stepped over as one break: in "a\r\nb" end is 1 and position becomes 3. The length
    // is tested before the next character is read, so a CR at the very end counts as a single
    // break.
    position = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    return line;
}

std::vector<std::string> Utility::Text::SplitToLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t position = 0;
    while (auto line = ReadLine(text, position)) lines.push_back(std::move(*line));
    return lines;
}

std::string Utility::Text::GetFullName(const std::type_info* type, const std::string& name) {
    if (!type) throw std::invalid_argument("Type is invalid.");
    std::string full = Corvane::Framework::Runtime::FullTypeName(*type);
    return name.empty() ? full : RuntimeText::Format("{0}.{1}", full, name);
}

std::string Utility::Text::FieldNameForDisplay(std::string_view fieldName) {
    if (fieldName.empty()) return {};
    if (fieldName.substr(0, 2) == "m_") fieldName.remove_prefix(2);
    std::string out;
    for (std::size_t i = 0; i < fieldName.size(); ++i) {
        char c = fieldName[i];
        if (IsUpper(c)) {
            // A space goes before a capital that follows a small letter or precedes one, which
            // keeps runs of capitals together: "HTTPServer" becomes "HTTP Server", split only at
            // the S.
            bool afterSmall = i > 0 && IsLower(fieldName[i - 1]);
            bool beforeSmall = i + 1 < fieldName.size() && IsLower(fieldName[i + 1]);
            if (afterSmall || beforeSmall) out += ' ';
        }
        out += c;
    }
    // A first capital followed by a small letter also received a space, as in "Check", so leading
    // spaces are cut here.
    std::size_t lead = out.find_first_not_of(' ');
    return lead == std::string::npos ? std::string() : out.substr(lead);
}

std::optional<std::string> Utility::Text::FormatNumber(std::optional<int64_t> value) {
    if (!value) return std::nullopt;
    // Grouped by thousands with "," as the invariant culture writes them.
    uint64_t magnitude = *value < 0 ? 0 - static_cast<uint64_t>(*value) : static_cast<uint64_t>(*value);
    // The magnitude was negated as an unsigned number, so the lowest int64_t, whose positive
    // counterpart does not fit the signed type, still gives its correct digits.
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 has 6 left at i = 1
        // and 3 at i = 4, giving 1,234,567. The test on i keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return *value < 0 ? "-" + out : out;
}

std::string Utility::Text::FormatNumber(const std::string& format, std::optional<int64_t> value) {
    auto number = FormatNumber(value);
    return Format(format, number ? *number : std::string());
}

}  // namespace Halvoran
