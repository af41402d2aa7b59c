/*
 * Exercises the small helpers used across the game: cleaning up names, range checks, random picks,
 * splitting and formatting text, and the object and asset helpers. The text and number helpers are
 * pure and run as plain tests. The others use a fixture with a world and shipped content, because
 * hiding an object and loading a sprite both take frames to happen.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"
#include "framework/utilities/RuntimeUtilities/Random.h"
#include "framework/utilities/game/EngineExtension.h"
#include "framework/utilities/game/Extension.h"
#include "framework/utilities/game/HideObjAutoHelper.h"
#include "framework/utilities/game/Utility.h"
#include "tests/framework/resources/ResMgrTestSupport.h"

namespace {

using CorvaneUtility::Runtime::EngineExtension;
using CorvaneUtility::Runtime::Extension;
using UText = Halvoran::Utility::Text;
using WaitForSelector = CorvaneUtility::Runtime::RuntimeUtilities::WaitFor::WaitForSelector;

TEST(Extension, ConvertToAlphanumericKeepsLettersDigitsAndUnderscores) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Digits are dropped only while nothing has been kept yet. In "12ab_3!" the 1 and 2 go, "ab_"
    // is kept, the 3 stays because something precedes it, and the "!" goes. An underscore counts
    // as kept, so "_1a" is unchanged. Letters and digits are not limited to ASCII: Chinese
    // characters stay, and a leading full-width digit is dropped like any other.
    const Case cases[] = {
        {"12ab_3!", "ab_3"},
        {"1234", ""},
        {"!?.,", ""},
        {"", ""},
        {"Bgm 02", "Bgm02"},
        {"修炼_BGM-1", "修炼_BGM1"},
        {"_1a", "_1a"},
        {"３号音效", "号音效"},
        {"背景音乐。", "背景音乐"},
    };
    for (const Case& c : cases) EXPECT_EQ(Extension::ConvertToAlphanumeric(c.in), c.out) << c.in;
}

TEST(Extension, IsInRangeIncludesBothEnds) {
    EXPECT_TRUE(Extension::IsInRange({1, 3}, 3));
    EXPECT_TRUE(Extension::IsInRange({1, 3}, 1));
    // Just outside either end is already out; there is no tolerance.
    EXPECT_FALSE(Extension::IsInRange({1, 3}, 3.01f));
    EXPECT_FALSE(Extension::IsInRange({1, 3}, 0.99f));
}

TEST(Extension, GetRandomPicksEveryItemOfTheList) {
    CorvaneUtility::Runtime::RuntimeUtilities::Random::InitState(testing_support::RunSeed());
    std::vector<int> list{4, 5, 6};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[Extension::GetRandom(list)];
    EXPECT_EQ(seen.size(), 3u);
    // 300 draws over three items average 100 each with a spread of about 8, so a fair pick
    // practically never falls to 50.
    for (auto& [value, count] : seen) EXPECT_GT(count, 50) << value;
    std::vector<std::string> one{"only"};
    EXPECT_EQ(Extension::GetRandom(one), "only");
}

TEST(UtilityText, ReadLineTakesEveryKindOfBreakOnce) {
    std::size_t position = 0;
    // CR LF is one break and a lone CR is one break, while the two line feeds after "c" are two
    // and leave an empty line between "c" and "d". The position moves on with each call and ends
    // at the size of the text, where a further call returns no line.
    const std::string text = "a\r\nb\rc\n\nd";
    std::vector<std::string> lines;
    while (auto line = UText::ReadLine(text, position)) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(position, text.size());
    EXPECT_FALSE(UText::ReadLine(text, position));
    EXPECT_EQ(UText::SplitToLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    // A break at the very end opens no further line, so both texts give the same two.
    EXPECT_EQ(UText::SplitToLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(UText::SplitToLines("").empty());
}

TEST(UtilityText, NamesAndNumbersForDisplay) {
    // The "m_" prefix is dropped and a space goes in where a new word starts.
    EXPECT_EQ(UText::FieldNameForDisplay("m_CheckUpdates"), "Check Updates");
    EXPECT_EQ(UText::FieldNameForDisplay("m_"), "");
    EXPECT_EQ(UText::FieldNameForDisplay(""), "");
    // A run of capitals stays together except for the last one, which starts the next word:
    // "UIForms" gives "UI" and "Forms".
    EXPECT_EQ(UText::FieldNameForDisplay("UIForms"), "UI Forms");
    EXPECT_EQ(UText::FieldNameForDisplay("maxHPValue"), "max HP Value");
    EXPECT_EQ(UText::FormatNumber(std::optional<int64_t>(1234567)), "1,234,567");
    EXPECT_EQ(UText::FormatNumber(std::optional<int64_t>(-1000)), "-1,000");
    EXPECT_EQ(UText::FormatNumber(std::optional<int64_t>(999)), "999");
    // The smallest 64-bit value has no positive counterpart in the same type, so a formatter that
    // simply negates negative numbers would overflow here.
    EXPECT_EQ(UText::FormatNumber(std::optional<int64_t>(INT64_MIN)), "-9,223,372,036,854,775,808");
    EXPECT_EQ(UText::FormatNumber(std::nullopt), std::nullopt);
    EXPECT_EQ(UText::FormatNumber("金币：{0}", std::optional<int64_t>(25000)), "金币：25,000");
    EXPECT_EQ(UText::Format("{0}-{1}-{2}", 1, 2, std::string("c")), "1-2-c");
    EXPECT_THROW(UText::Format("{0}", nullptr), std::invalid_argument);
    // An empty name adds no trailing dot; otherwise the name follows the type's full name after
    // one.
    EXPECT_EQ(UText::GetFullName<Halvoran::Utility>(""), "Halvoran.Utility");
    EXPECT_EQ(UText::GetFullName<Halvoran::Utility>("Text"), "Halvoran.Utility.Text");
    EXPECT_THROW(UText::GetFullName(nullptr, "x"), std::invalid_argument);
}

TEST(UtilityPlatform, ADesktopBuild) {
    EXPECT_FALSE(Halvoran::Utility::Platform::IsAndroid);
    EXPECT_FALSE(Halvoran::Utility::Platform::IsiOS);
    EXPECT_FALSE(Halvoran::Utility::Platform::GetPlatform().empty());
}

class GameObjectUtilitiesTest : public res_test::ResContentTest {};

TEST_F(GameObjectUtilitiesTest, GetOrAddComponentAddsOnlyOnce) {
    auto* go = engine::GameObject::Create("Go");
    auto* image = EngineExtension::GetOrAddComponent<engine::Image>(go);
    EXPECT_NE(image, nullptr);
    EXPECT_EQ(EngineExtension::GetOrAddComponent<engine::Image>(go), image);
    EXPECT_EQ(go->GetComponents<engine::Image>().size(), 1u);
    EXPECT_EQ(EngineExtension::GetOrAddComponent<engine::Image>(nullptr), nullptr);
    engine::RectTransform::Ensure(go);
    // RectTransform() gives a result only for an object that has one. A plain transform and a null
    // component both give null instead of failing.
    EXPECT_NE(EngineExtension::RectTransform(image), nullptr);
    auto* plain = engine::GameObject::Create("Plain");
    EXPECT_EQ(EngineExtension::RectTransform(plain->transform()), nullptr);
    EXPECT_EQ(EngineExtension::RectTransform(nullptr), nullptr);
}

TEST_F(GameObjectUtilitiesTest, HideObjAutoHelperHidesItsObjectAfterTheChosenWait) {
    auto* go = engine::GameObject::Create("Toast");
    // The object is inactive while the helper is added, so the selector is set before the helper
    // first becomes active and starts its wait.
    go->SetActive(false);
    auto* helper = go->AddComponent<Halvoran::HideObjAutoHelper>();
    helper->selector = WaitForSelector::Second_0_5;
    go->SetActive(true);
    Frames(20);  // a third of a second
    EXPECT_TRUE(go->activeSelf());
    // Checked on both sides of the wait: still shown after 20 frames, hidden after 40.
    Frames(20);
    EXPECT_FALSE(go->activeSelf());

    go->SetActive(true);  // shown again: a new wait
    Frames(20);
    EXPECT_TRUE(go->activeSelf());
    // Disabling the helper in the middle of a wait hides the object at once, with no frame in
    // between.
    helper->SetEnabled(false);
    EXPECT_FALSE(go->activeSelf());

    auto* other = engine::GameObject::Create("Flash");
    other->SetActive(false);
    // A selector forced in by number gives no lasting wait here: the object is hidden after a
    // single frame.
    other->AddComponent<Halvoran::HideObjAutoHelper>()->selector = static_cast<WaitForSelector>(99);
    other->SetActive(true);
    Frames(1);
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(GameObjectUtilitiesTest, GetAssetServesTheReferencesLoad) {
    Ship({{"icons/Sword",
           "Sprite",
           "icons/Sword.png",
           res_test::Png(),
           {},
           "0123456789abcdef0123456789abcdef"}});
    Halvoran::Config::AssetReferenceSpriteAsset invalid("not-a-guid");
    int nothing = 0;
    // The callback adds 1 for a null sprite and 10 for a real one, so a total of exactly 1 means
    // that it ran once and got null.
    Halvoran::Utility::GetAsset(invalid, [&](std::shared_ptr<engine::Sprite> s) { nothing += s ? 10 : 1; });
    EXPECT_EQ(nothing, 1);

    Halvoran::Config::AssetReferenceSpriteAsset icon("0123456789abcdef0123456789abcdef");
    std::shared_ptr<engine::Sprite> first;
    Halvoran::Utility::GetAsset(icon, [&](std::shared_ptr<engine::Sprite> s) { first = s; });
    // Nothing has arrived when the call returns; the callback runs while frames are pumped.
    EXPECT_EQ(first, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return first != nullptr; }));
    std::shared_ptr<engine::Sprite> second;
    Halvoran::Utility::GetAsset(icon, [&](std::shared_ptr<engine::Sprite> s) { second = s; });
    EXPECT_EQ(second, first);  // at once, from the kept load
    EXPECT_TRUE(icon.OperationHandle().IsValid());
    // The async form is served from the same kept load: the task is complete without a frame and
    // holds the same sprite.
    auto task = Halvoran::Utility::GetAssetAsync<engine::Sprite>(icon);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), first);
}

}  // namespace
