// Every text the item model and the confirm record show exists in both shipped script dictionaries and
// takes the values the code formats into it.
#include <gtest/gtest.h>

#include <map>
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

// The language is the test parameter, so both dictionaries are checked as separate tests and a gap
// in one does not hide the result of the other.
class ItemShippedTextsTest : public game_test_support::GameTest,
                             public ::testing::WithParamInterface<Language> {};

TEST_P(ItemShippedTextsTest, EveryKeyHasATextThatTakesItsValues) {
    // An empty args means the text is only looked up and never formatted. Where args are given,
    // shown lists how each value must read in the result, so the double 12.5 has to appear as
    // "12.5".
    struct Case {
        const char* key;
        std::vector<Text::Arg> args;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"[ItemLogic.fbb466978609014a9ae33cbb2d70f2f5]", {}, {}},
        {"[MaterialLogic.52b98d77a545b404b0f9c3cb244603ed]", {12.5}, {"12.5"}},
        {"[EquipItemLogic.2998d6960b8f0b89aadfacc88b5dd609]", {std::string("Sword"), 4}, {"Sword", "4"}},
        {"[EquipItemLogic.d6c1df675ef29fea2c478510d071fb5c]", {std::string("Sword")}, {"Sword"}},
        {"[EquipItemLogic.6f7fc09db2bc3e940856789984369672]", {}, {}},
        {"[EquipItemLogic.696c9515ae79433088d1cb8928c9d869]", {}, {}},
        {"[EquipItemLogic.e81b2d597a929e17642ee88c0b5d7551]", {}, {}},
        {"[EquipItemLogic.e7e160441d4be158c8b7f9c0354ec3f5]", {}, {}},
        {"[ConfirmPara.e83a256e4f5bb4ff8b3d804b5473217a]", {}, {}},
        {"[ConfirmPara.625fb26b4b3340f7872b411f401e754c]", {}, {}},
    };
    std::map<std::string, std::string> texts = game_test_support::ShippedScriptTexts(GetParam());
    for (const Case& c : cases) {
        auto it = texts.find(c.key);
        // A missing or empty text ends the test here, because the lines below dereference the
        // iterator.
        ASSERT_TRUE(it != texts.end() && !it->second.empty()) << c.key;
        if (c.args.empty()) continue;
        std::string shown;
        // A placeholder the arguments cannot fill would make the formatting throw; the raw text is
        // printed so the faulty entry can be found.
        ASSERT_NO_THROW(shown = Text::Format(it->second, c.args)) << c.key << ": " << it->second;
        // The values are searched for anywhere in the sentence, since each language may place them
        // differently and the wording may change.
        for (const std::string& value : c.shown) EXPECT_NE(shown.find(value), std::string::npos) << c.key;
    }
}

// The language name becomes the suffix of the test name, so it may hold only characters GoogleTest
// accepts there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ItemShippedTextsTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
