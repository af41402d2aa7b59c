// The texts of the sect events exist in both shipped script dictionaries and take the values the event
// text fills in.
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

// Runs its test once for each language listed at the end of the file.
class SectEventTextsTest : public game_test_support::GameTest,
                           public ::testing::WithParamInterface<Language> {};

TEST_P(SectEventTextsTest, TheYearPrefixAndBothClausesTakeTheirValues) {
    // The texts come straight from the shipped dictionary of the language under test.
    const std::map<std::string, std::string> texts = game_test_support::ShippedScriptTexts(GetParam());
    struct Format {
        const char* key;
        std::vector<Text::Arg> args;
        std::vector<std::string> shows;
    };
    // The arguments have the shape the event text passes: a lifetime to be rounded, then sign,
    // amount and percent sign as separate strings. The parts looked for are bare numbers and
    // signs, which do not depend on the wording of a language.
    const Format formats[] = {
        {"[SectLogic.Event.ff0f972ab5278275df68c8ffbfbdaf79]", {123.6}, {"124"}},
        {"[SectLogic.Event.34bcda22199d749b8f6a156fa174e177]",
         {3, std::string("+"), std::string("10"), std::string("%")},
         {"3", "+10%"}},
        {"[SectLogic.Event.9cd6e213eb4a4bd2dfc4c677ed5f924e]",
         {std::string(""), std::string("-5"), std::string("")},
         {"-5"}},
    };
    for (const Format& f : formats) {
        auto it = texts.find(f.key);
        // Stops the test on a missing key, because the entry is read right below.
        ASSERT_TRUE(it != texts.end() && !it->second.empty()) << f.key;
        std::string shown;
        // If formatting throws, the text stays empty and the search for the parts fails as well.
        EXPECT_NO_THROW(shown = Text::Format(it->second, f.args)) << f.key;
        for (const std::string& part : f.shows)
            EXPECT_NE(shown.find(part), std::string::npos) << f.key << ": " << shown;
    }
}

// The language's name becomes part of the test name, so it may hold only characters GoogleTest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Languages, SectEventTextsTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
