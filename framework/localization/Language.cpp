/*
 * Converts languages to and from text through one table of names indexed by the enum value.
 */
#include "framework/localization/Language.h"

#include <array>
#include <charconv>
#include <string>

namespace Corvane::Framework::Runtime::Localization {
namespace {

// Must list the names in the exact order of Language, because the position is the value. A missing
// entry would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "Unspecified",
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "ClassicalChinese",
    "Cantonese",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "Georgian",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Macedonian",
    "Malayalam",
    "Norwegian",
    "Persian",
    "Polish",
    "PortugueseBrazil",
    "PortuguesePortugal",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "SerbianCyrillic",
    "SerbianLatin",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
};

}  // namespace

// For an out-of-range value the view points into a buffer that the next such call on the same
// thread overwrites, so copy it if it has to last.
std::string_view LanguageName(Language language) {
    auto index = static_cast<int32_t>(language);
    if (index >= 0 && index < kLanguageCount) return kNames[static_cast<std::size_t>(index)];
    // Out-of-range values keep a printable name, as an enumeration's number would.
    static thread_local std::string number;
    number = std::to_string(index);
    return number;
}

// Names are tried first, then numbers: "8" gives ChineseSimplified, while "8x" fails because the
// whole text must be used, and "53" is past the last member. On failure out is left untouched.
bool TryParseLanguage(std::string_view text, Language& out) {
    for (int32_t i = 0; i < kLanguageCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == text) {
            out = static_cast<Language>(i);
            return true;
        }
    int32_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    if (number < 0 || number >= kLanguageCount) return false;
    out = static_cast<Language>(number);
    return true;
}

}  // namespace Corvane::Framework::Runtime::Localization
