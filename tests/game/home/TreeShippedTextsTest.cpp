// Every text the spirit tree shows exists in both shipped script dictionaries, and its formats take
// the values the tree fills in.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "framework/localization/Language.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTexts.h"
#include "tests/support/TestSupport.h"

namespace {

using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LanguageName;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// The parameter is the language whose dictionary is read, so the body holds no language of its
// own.
class TreeShippedTextsTest : public game_test_support::GameTest,
                             public ::testing::WithParamInterface<Language> {};

TEST_P(TreeShippedTextsTest, EveryKeyHasATextAndTheFormatsTakeTheirValues) {
    const std::map<std::string, std::string> texts = game_test_support::ShippedScriptTexts(GetParam());
    // A missing key is only an expectation here, since nothing is read from it afterwards. One run
    // therefore reports all the gaps at once.
    for (const char* key :
         {"[TreeLogic.26dcd5ac97b2460c48346a0974d2d41f]", "[TreeLogic.94b8af96ca02656d30bd172e124d4f8b]",
          "[TreeLogic.fa47aad1781ea050401a50426414ac64]", "[TreeLogic.78f971b583714ced604ae4aa07739172]",
          "[TreeLogic.24108ecdc2f3e8b3dd2caaf10a274832]", "[TreeLogic.db48317f457a22f90a679f41a9c5ca4e]",
          "[TreeLogic.66dbb6573a9fc756e8f13b12d95e9fd0]", "[TreeLogic.8519e02206343e29ab445e0c03c8cc20]",
          "[TreeLogic.14be0e57e299d8686e727a0467e3655a]", "[TreeLogic.d35ada94b5df8c705583d7ba8eab4ff3]",
          "[PlayerLogic.Tree.0eea75344c876cb0f40dff3fe584a35f]"}) {
        auto it = texts.find(key);
        EXPECT_TRUE(it != texts.end() && !it->second.empty()) << key;
    }
    // Both arguments are passed to each format even if its text uses just one. The last field is
    // the piece of the result that must be visible.
    struct Format {
        const char* key;
        Text::Arg a, b;
        const char* shows;
    };
    // The values show how numbers are printed: 123.6 has to appear as 124, so the text rounds to a
    // whole number, and cutting it off would give 123. In the first two rows only the second value
    // is looked for, not the name.
    const Format formats[] = {
        {"[TreeLogic.db48317f457a22f90a679f41a9c5ca4e]", std::string("NAME"), std::string("DESC"), "DESC"},
        {"[TreeLogic.66dbb6573a9fc756e8f13b12d95e9fd0]", std::string("NAME"), 7, "7"},
        {"[PlayerLogic.Tree.0eea75344c876cb0f40dff3fe584a35f]", 123.6, 0, "124"},
    };
    for (const Format& f : formats) {
        auto it = texts.find(f.key);
        ASSERT_TRUE(it != texts.end()) << f.key;
        std::string shown;
        EXPECT_NO_THROW(shown = Text::Format(it->second, f.a, f.b)) << f.key;
        EXPECT_NE(shown.find(f.shows), std::string::npos) << f.key << ": " << shown;
    }
}

// The generator puts the language's name into the test name in place of an index. GoogleTest needs
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TreeShippedTextsTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
