#pragma once
// The languages a dictionary can be written for. Stored in preferences, used as
// a content label and matched in dictionary documents by member name.
#include <cstdint>
#include <string_view>

namespace Corvane::Framework::Runtime::Localization {

enum class Language : int32_t {
    Unspecified = 0,
    Afrikaans,
    Albanian,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    ClassicalChinese,
    Cantonese,
    Croatian,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    Georgian,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Macedonian,
    Malayalam,
    Norwegian,
    Persian,
    Polish,
    PortugueseBrazil,
    PortuguesePortugal,
    Romanian,
    Russian,
    SerboCroatian,
    SerbianCyrillic,
    SerbianLatin,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

inline constexpr int32_t kLanguageCount = static_cast<int32_t>(Language::Vietnamese) + 1;

// The member name ("ChineseSimplified"); the decimal number for a value outside the enumeration.
std::string_view LanguageName(Language language);
// A member name (exact case) or the decimal number of a member.
bool TryParseLanguage(std::string_view text, Language& out);

}  // namespace Corvane::Framework::Runtime::Localization
