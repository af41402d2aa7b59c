// Every text the bag shows exists in both shipped script dictionaries.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationXml.h"
#include "tests/support/TestSupport.h"

namespace {

using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LanguageName;
using Corvane::Framework::Runtime::Localization::LocalizationXml;

std::map<std::string, std::string> ShippedTexts(Language language) {
    std::string path = engine::Paths::ContentDir() + "/localization/" + std::string(LanguageName(language)) +
                       "/LocalizationScriptDictionary.xml";
    std::string text;
    EXPECT_TRUE(engine::File::ReadText(path, text)) << path;
    LocalizationXml xml(language);
    xml.ParseLocalizationXml(text);
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : xml.KeyValue()) texts.emplace(key, value.Content);
    return texts;
}

class BagShippedTextsTest : public testing_support::WorldTest,
                            public ::testing::WithParamInterface<Language> {};

TEST_P(BagShippedTextsTest, EveryKeyHasAText) {
    const std::map<std::string, std::string> texts = ShippedTexts(GetParam());
    for (const char* key : {"[PlayerLogic.Bag.c5cc5e9959673f107bd1d459ded45fac]",
                            "[PlayerLogic.Bag.e334377c59b2417234defa9242674ad8]",
                            "[PlayerLogic.Bag.b0e8b03d8db78d1b4897263b4ab01a47]"}) {
        auto it = texts.find(key);
        EXPECT_TRUE(it != texts.end() && !it->second.empty()) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BagShippedTextsTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
