// Every text the bag shows exists in both shipped script dictionaries.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/localization/Language.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTexts.h"
#include "tests/support/TestSupport.h"

namespace {

using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LanguageName;

// The language comes in as the test parameter, so one body checks each dictionary in a run of its
// own, and a text missing from one language does not hide the result of the other.
class BagShippedTextsTest : public game_test_support::GameTest,
                            public ::testing::WithParamInterface<Language> {};

TEST_P(BagShippedTextsTest, EveryKeyHasAText) {
    const std::map<std::string, std::string> texts = game_test_support::ShippedScriptTexts(GetParam());
    for (const char* key : {"[PlayerLogic.Bag.c5cc5e9959673f107bd1d459ded45fac]",
                            "[PlayerLogic.Bag.e334377c59b2417234defa9242674ad8]",
                            "[PlayerLogic.Bag.b0e8b03d8db78d1b4897263b4ab01a47]"}) {
        // A key with an empty text counts as missing too. EXPECT lets the loop go on after a
        // failure, so one run names all the missing keys.
        auto it = texts.find(key);
        EXPECT_TRUE(it != texts.end() && !it->second.empty()) << key;
    }
}

// The last argument names the runs after their language instead of by index.
INSTANTIATE_TEST_SUITE_P(Languages, BagShippedTextsTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
