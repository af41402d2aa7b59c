// Every text the tree window, its slots, cards and badges show exists in both shipped script
// dictionaries, and the formats take the values the window fills in.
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
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// The language is the test's parameter, so both dictionaries go through the same list and a
// failure names the one at fault.
class TreePanelTextsTest : public game_test_support::GameTest,
                           public ::testing::WithParamInterface<Language> {};

// Each key is checked in two stages: the text must exist, and then it must fit the number of
// values listed for it. The list is kept by hand, so a text added to the window is covered only
// once its key and count are entered here.
TEST_P(TreePanelTextsTest, EveryKeyHasATextAndTheFormatsTakeTheirValues) {
    const std::map<std::string, std::string> texts = game_test_support::ShippedScriptTexts(GetParam());
    struct Key {
        const char* key;
        int values;  // placeholders the window fills
    };
    // The same hash can stand under two scopes, as with TreePanelLogic and TreeSlot. These are
    // separate entries in the dictionary, and one can be missing while the other exists, so both
    // are listed.
    const Key keys[] = {
        {"[TreePanelLogic.a00cd8ffe2160f6ab0cb82a2ff2e299f]", 0},
        {"[TreePanelLogic.8793e429da57e7984fedfe5608c96292]", 0},
        {"[TreePanelLogic.4dbbe0f565fcd22289f5df274b037ae5]", 1},
        {"[TreePanelLogic.a25b826ed67f7db704eb80a8a6b9443a]", 0},
        {"[TreePanelLogic.37d6488803221960d110ecefd0bb475c]", 2},
        {"[TreePanelLogic.7d05a8d85cb9d985351d481aa90657c6]", 1},
        {"[TreePanelLogic.49aa6d7db5bca84ea6d7a7470b13c81b]", 0},
        {"[TreePanelLogic.a20d1fe7d9cd76cbf16b19fb8cc4061e]", 0},
        {"[TreePanelLogic.3f93c832b2ead90feaddf715f2ba74ce]", 0},
        {"[TreePanelLogic.b98239e10c4e2a2c8517ec3cdd9ce808]", 0},
        {"[TreePanelLogic.6348fc5ffdf61e17f5954b276eb506c3]", 0},
        {"[TreePanelLogic.c221e5446ce8599731f0ca5c8f534a66]", 0},
        {"[TreePanelLogic.d74eccfd6e1b8b0dd70e734190b38fb9]", 0},
        {"[TreePanelLogic.e3d5b390ca8ae1b63212e85bac04df8e]", 0},
        {"[TreePanelLogic.3192ca96d090c113563a04700355d27e]", 0},
        {"[TreePanelLogic.8bb2e2a399300c7a291aa4448b64c081]", 0},
        {"[TreePanelLogic.7bffa308eab6550ac9844c670c24bb84]", 0},
        {"[TreePanelLogic.c5cc5e9959673f107bd1d459ded45fac]", 0},
        {"[TreePanelLogic.adb03bba7f1862d14d5190e8b1dc0c81]", 1},
        {"[TreePanelLogic.7d12f1e4e11fa2786e68bc02668c2168]", 0},
        {"[TreePanelLogic.172e068bd5fe78008d810931dfcf4df0]", 1},
        {"[TreeSlot.8bb2e2a399300c7a291aa4448b64c081]", 0},
        {"[TreeSlot.adb03bba7f1862d14d5190e8b1dc0c81]", 1},
        {"[TreeSlot.7d12f1e4e11fa2786e68bc02668c2168]", 0},
        {"[TreeSlot.172e068bd5fe78008d810931dfcf4df0]", 1},
        {"[TreeStateUI.3b30733ecae76133f1bfbd481a96c8ef]", 3},
        {"[TreeStateUI.fbc026c9fb552701f8db2b0df2aa9114]", 0},
        {"[TreeStateUI.d883b328c2672994a09e44000afae8af]", 0},
        {"[TreeStateUI.f0df16f6974f60ba3d4b3732210e8471]", 0},
        {"[TreeStateUI.f5d41dd6b33174e392b2b1dad9f61dbc]", 0},
        {"[TreeStateUI.9b75450612084169228681d5bb857d1a]", 0},
        {"[TreeStateUI.0a03bb1c9c6c505a35ee62e239c81974]", 0},
        {"[TreeStateUI.ce45b397873ebab06d2835f5f6a8aa7e]", 0},
        {"[TreeStateUI.f78e8864bf7e8b4a6a780cf099458995]", 0},
        {"[PreTree.0df1fc7ca3b85e47e0a7848897ee9f75]", 2},
        {"[PreTree.1b467083c31ee80696dd477f7bd7530c]", 0},
    };
    for (const Key& k : keys) {
        auto it = texts.find(k.key);
        // This is an assertion because the iterator is dereferenced below. The first missing or
        // empty text therefore ends the run for that language.
        ASSERT_TRUE(it != texts.end() && !it->second.empty()) << k.key;
        // A text without values may not contain an opening brace, since a placeholder left in it
        // would be shown to the player as it stands.
        if (k.values == 0) {
            EXPECT_EQ(it->second.find('{'), std::string::npos) << k.key << " takes no values";
            continue;
        }
        std::vector<Text::Arg> args;
        // The values are markers such as <0> and <1>. The angle brackets keep them apart from
        // digits in the text itself: a bare 1 would also be found in 100.
        for (int i = 0; i < k.values; ++i) args.push_back(std::string("<") + std::to_string(i) + ">");
        std::string shown;
        EXPECT_NO_THROW(shown = Text::Format(it->second, args)) << k.key;
        // Formatting without an exception is not enough, because a text that leaves out a
        // placeholder formats well too. With two values, both <0> and <1> must turn up in the
        // result, in either order.
        for (int i = 0; i < k.values; ++i)
            EXPECT_NE(shown.find("<" + std::to_string(i) + ">"), std::string::npos)
                << k.key << " value " << i;
    }
}

// Each language becomes a test of its own, so a gap in one dictionary does not hide the result for
// the other.
INSTANTIATE_TEST_SUITE_P(BothChinese, TreePanelTextsTest,
                         ::testing::Values(Language::ChineseSimplified, Language::ChineseTraditional));

}  // namespace
