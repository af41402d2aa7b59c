/*
 * Builds the path of a language's script dictionary from its name, parses the XML and flattens the
 * entries to key and text.
 */
#include "tests/game/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "framework/localization/LocalizationXml.h"

namespace game_test_support {

using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LanguageName;
using Corvane::Framework::Runtime::Localization::LocalizationXml;

std::map<std::string, std::string> ShippedScriptTexts(Language language) {
    const std::string path = engine::Paths::ContentDir() + "/localization/" +
                             std::string(LanguageName(language)) + "/LocalizationScriptDictionary.xml";
    std::string text;
    // A fatal assertion needs a void function, so this one only records the failure, with the
    // path, and the parse goes on with what text holds.
    EXPECT_TRUE(engine::File::ReadText(path, text)) << path;
    LocalizationXml xml(language);
    xml.ParseLocalizationXml(text);
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : xml.KeyValue()) texts.emplace(key, value.Content);
    return texts;
}

}  // namespace game_test_support
