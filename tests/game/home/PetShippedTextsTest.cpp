// Every text the pets show exists in both shipped script dictionaries, and its formats take the values
// the pets fill in.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/localization/Language.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTexts.h"
#include "tests/support/TestSupport.h"

namespace {

using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LanguageName;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// The parameter picks the script dictionary, so a key missing from one language fails that
// language's instance alone.
class PetShippedTextsTest : public game_test_support::GameTest,
                            public ::testing::WithParamInterface<Language> {};

TEST_P(PetShippedTextsTest, EveryKeyHasATextAndTheFormatsTakeTheirValues) {
    const std::map<std::string, std::string> texts = game_test_support::ShippedScriptTexts(GetParam());
    for (const char* key : {"[PlayerLogic.Pet.c8d113349a76b7ba61221a3d413663ea]",
                            "[PlayerLogic.Pet.b86c7ac9490e94accee1daeb573bf698]",
                            "[PlayerLogic.Pet.e6ecbec988763f06ee6259e53f2bf32c]"}) {
        auto it = texts.find(key);
        // EXPECT lets the loop go on and report further missing keys; the format loop below
        // asserts instead, because it dereferences the iterator next.
        EXPECT_TRUE(it != texts.end() && !it->second.empty()) << key;
    }
    struct Format {
        const char* key;
        std::vector<Text::Arg> args;
        // Parts that must be visible in the finished text. A translation that drops a placeholder
        // may still format without throwing, and this list is what catches it.
        std::vector<std::string> shows;
    };
    // The numbers go in as floats and are matched as substrings, so 37 and 37.0 would both pass.
    const Format formats[] = {
        {"[PetLogic.7151cb57c8630505d6cf3f4de57e8f91]", {std::string("NAME")}, {"NAME"}},
        {"[PetLogic.615aab0f9ce70928a08df1279ff8db2f]", {std::string("NAME"), 37.0f}, {"NAME", "37"}},
        {"[PetLogic.a1c470a46096dc0d989760d1de5f2a98]", {std::string("NAME"), 100.0f}, {"NAME", "100"}},
        {"[PetLogic.11aa4c2ed74ae8c3054eb1a7ae1d56ea]", {std::string("NAME")}, {"NAME"}},
        {"[PetLogic.5d5ade9e4fe3fe1af93cb5f099e2479b]", {std::string("NAME")}, {"NAME"}},
        {"[PetLogic.2299b5802035177a62ef7263532499a7]", {std::string("NAME")}, {"NAME"}},
    };
    for (const Format& f : formats) {
        auto it = texts.find(f.key);
        ASSERT_TRUE(it != texts.end()) << f.key;
        std::string shown;
        // If formatting throws, shown stays empty and the part checks below fail as well, with the
        // key in their message.
        EXPECT_NO_THROW(shown = Text::Format(it->second, f.args)) << f.key;
        for (const std::string& part : f.shows)
            EXPECT_NE(shown.find(part), std::string::npos) << f.key << ": " << shown;
    }
}

// The language name becomes the instance suffix; gtest needs these names unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, PetShippedTextsTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
