/*
 * Turns a language value into its name by using the value as an index into a fixed table.
 */
#include "engine/app/SystemLanguage.h"

namespace engine {

const char* SystemLanguageName(SystemLanguage language) {
    // The order must match the enum entry for entry, since the position alone links a name to its
    // value.
    static constexpr const char* kNames[] = {
        "Afrikaans",
        "Arabic",
        "Basque",
        "Belarusian",
        "Bulgarian",
        "Catalan",
        "Chinese",
        "Czech",
        "Danish",
        "Dutch",
        "English",
        "Estonian",
        "Faroese",
        "Finnish",
        "French",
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
        "Norwegian",
        "Polish",
        "Portuguese",
        "Romanian",
        "Russian",
        "SerboCroatian",
        "Slovak",
        "Slovenian",
        "Spanish",
        "Swedish",
        "Thai",
        "Turkish",
        "Ukrainian",
        "Vietnamese",
        "ChineseSimplified",
        "ChineseTraditional",
        "Unknown",
    };
    // Stops the build when a language is added on one side only; it compares counts, so two
    // swapped names would still compile.
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(SystemLanguage::Unknown) + 1);
    int i = static_cast<int>(language);
    // An integer cast to the enum can lie outside the table, so it is checked before indexing.
    if (i < 0 || i > static_cast<int>(SystemLanguage::Unknown)) return "Unknown";
    return kNames[i];
}

}  // namespace engine
