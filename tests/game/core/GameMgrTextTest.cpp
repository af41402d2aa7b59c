// Number and time texts of the game manager, against the exact strings players see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/time/DateTime.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizationXml.h"
#include "game/core/GameMgr.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;
using Corvane::Framework::Runtime::Localization::LocalizationXml;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The long-form time texts are Latin markers, so a test sees which pattern was chosen without
// depending on the shipped wording.
const std::map<std::string, std::string> kTexts = {
    {"[GameMgr.Help.9d03206671827d3678b69b71b3dd9338]", "万"},
    {"[GameMgr.Help.37ae2852c060791179ac6f8c20bd3e52]", "亿"},
    {"[GameMgr.Help.5cc088c0b5f788988353d609ecb09a24]", "极"},
    {"[GameMgr.Help.181245720b7774e764cf1000e569d5d2]", "十"},
    {"[GameMgr.Help.81ec89a2a8c427885150b044cf3b7c71]", "百"},
    {"[GameMgr.Help.c821e5223135e2a6d01c36f3064d30f6]", "千"},
    {"[GameMgr.Help.777fda6c519cd062e6d8414e96a4605e]", "〇"},
    {"[GameMgr.Help.c3c5c200252d6a2db9eda4ba192fb6e5]", "TOO-LARGE"},
    {"[GameMgr.Help.8f5b4afe60973fc574e51372706f1950]", "DAYS {0}{1}{2}"},
    {"[GameMgr.Help.8a0a636fc07c01ae39be366d8b9d10d1]", "HOURS {0}{1}"},
    {"[GameMgr.Help.9fd67bfd04800d27c0b9d7c8424e54fc]", "MINUTES {0}"},
};

// A clean world with the texts above installed and the suffix tables built from them.
class GameMgrTextTest : public game_test_support::GameTest {
protected:
    // The dictionary must be filled and current before InitMath runs. The previous localization
    // pointer is kept and restored in TearDown, so the global does not go on pointing at a
    // component of this test's world.
    void SetUp() override {
        GameTest::SetUp();
        savedLoc_ = CoreMain::Loc;
        auto* loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
        for (const auto& [key, text] : kTexts) loc->AddRawString(key, text);
        CoreMain::Loc = loc;
        loc_ = loc;
        engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>()->InitMath();
    }
    void TearDown() override {
        CoreMain::Loc = savedLoc_;
        GameTest::TearDown();
    }

    // Lets a test change CoreMain::Loc and then return to the fixture's dictionary.
    LocalizationComponent* loc_ = nullptr;

private:
    LocalizationComponent* savedLoc_ = nullptr;
};

// Entry n stands for 1000^n. After the plain suffixes up to T come four runs of 26 letters,
// starting at 5, 31, 57 and 83, so entry 82 is 57 + 25 and gives Z4. The last entry falls back to
// an exponent: 3 * 109 = 327.
TEST_F(GameMgrTextTest, SuffixTableHoldsEveryStepOfAThousand) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ""},     {1, "K"},   {4, "T"},   {5, "AA"},  {30, "ZZ"},  {31, "AAA"},
        {56, "ZZZ"}, {57, "A4"}, {82, "Z4"}, {83, "A5"}, {108, "Z5"}, {109, "e327"},
    };
    ASSERT_EQ(GameMgr::numberSuffixes.size(), 110u);
    for (const auto& [index, text] : cases)
        EXPECT_EQ(GameMgr::numberSuffixes[static_cast<std::size_t>(index)], text) << "entry " << index;
}

TEST_F(GameMgrTextTest, DoubleStringUsesShortNotation) {
    // Below 1000 the fraction is dropped towards zero. From there on, three digits are shown: 1234
    // gives 1.23K and 56789 gives 56.8K, while a mantissa of three whole digits is cut, so 999999
    // stays 999K and does not become 1000K. The largest double is about 179.7 * 1000^102, and
    // entry 102 is T5.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},          {999.99, "999"},
        {1000, "1.00K"},   {1234, "1.23K"},
        {56789, "56.8K"},  {999999, "999K"},
        {1e6, "1.00M"},    {1.5e15, "1.50AA"},
        {1e15, "1.00AA"},  {-0.5, "0"},
        {-1, "-1"},        {-1.5, "-1"},
        {-2.999999, "-3"},  // a hair below a whole number reaches it
        {-1234, "-1.23K"}, {std::numeric_limits<double>::max(), "179T5"},
        {kInf, "INF"},     {-kInf, "INF"},
        {kNaN, "NaN"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(GameMgr::GetDoubleString(value), text) << value;
}

TEST_F(GameMgrTextTest, ChineseStringStepsByTenThousand) {
    struct Case {
        double value;
        bool needDecimal;
        int decimals;
        std::string text;
    };
    // Values below 10000 lose their fraction. Larger ones are divided by 10000 for each suffix and
    // rounded: 123456 gives 12.3456, shown as 12.35, and 125000 without decimals gives 12.5, shown
    // as 13. Either a false needDecimal or zero decimals leaves a whole mantissa. Infinity and NaN
    // have fixed texts whatever the decimals.
    const std::vector<Case> cases = {
        {0, true, 2, "0"},
        {9999.9, true, 2, "9999"},
        {-5.5, true, 2, "-5"},
        {10000, true, 2, "1.00万"},
        {123456, true, 2, "12.35万"},
        {123456, false, 2, "12万"},
        {123456, true, 0, "12万"},
        {125000, true, 0, "13万"},
        {-123456, true, 2, "-12.35万"},
        {1e8, true, 1, "1.0亿"},
        {1e52, true, 2, "10000.00极"},  // the last suffix keeps a mantissa of 10000 and more
        {1e53, true, 2, "100000.00极"},
        {kInf, true, 2, "INF"},
        {kNaN, false, 0, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameMgr::GetValueChineseString(c.value, c.needDecimal, c.decimals), c.text) << c.value;
}

// The ten-thousands' suffix is read from the dictionary in use: one shown before any dictionary, or under the
// other language before a switch, does not stay.
TEST_F(GameMgrTextTest, ChineseSuffixesFollowTheDictionaryInUse) {
    const std::string key = "[GameMgr.Help.9d03206671827d3678b69b71b3dd9338]";
    CoreMain::Loc = nullptr;
    // With no dictionary the suffix shows as a marker followed by its key, and the number itself
    // is still formatted. That marker must not be remembered once a dictionary is there.
    EXPECT_EQ(GameMgr::GetValueChineseString(123456, true, 2), "12.35<NoKey>" + key);
    CoreMain::Loc = loc_;
    EXPECT_EQ(GameMgr::GetValueChineseString(123456, true, 2), "12.35万");
    auto* traditional = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
    traditional->AddRawString(key, "萬");
    // Switches directly from one filled dictionary to another, with no InitMath between them, so a
    // suffix cached from the first would show here.
    CoreMain::Loc = traditional;
    EXPECT_EQ(GameMgr::GetValueChineseString(123456, true, 2), "12.35萬");
}

TEST_F(GameMgrTextTest, CommaAndPercentTexts) {
    EXPECT_EQ(GameMgr::GetValueWithComma(0.7), "0");
    // Anything between -1 and 1 shows as a plain 0, with no minus sign.
    EXPECT_EQ(GameMgr::GetValueWithComma(-0.7), "0");
    EXPECT_EQ(GameMgr::GetValueWithComma(999), "999");
    EXPECT_EQ(GameMgr::GetValueWithComma(1000), "1,000");
    EXPECT_EQ(GameMgr::GetValueWithComma(1234567.8), "1,234,567");
    // The fraction goes downwards, not towards zero: 1234567.8 becomes 1,234,567, but -1234.5
    // becomes -1,235.
    EXPECT_EQ(GameMgr::GetValueWithComma(-1234.5), "-1,235");

    EXPECT_EQ(GameMgr::GetValueToPercentString(0.12345, 2), "12.34%");  // cut, not rounded
    EXPECT_EQ(GameMgr::GetValueToPercentString(0.5, 0), "50%");
    // Cutting keeps a value just short of the whole from showing as 100%.
    EXPECT_EQ(GameMgr::GetValueToPercentString(0.9999, 1), "99.9%");
    // Zero drops its decimals, although two were asked for.
    EXPECT_EQ(GameMgr::GetValueToPercentString(0, 2), "0%");
}

TEST_F(GameMgrTextTest, RomanNumerals) {
    // Zero has its own text, and a negative number gives an empty one. The rest use subtractive
    // pairs: 1994 is M, CM, XC, IV.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "--"},  {1, "I"},          {4, "IV"},           {9, "IX"}, {14, "XIV"},
        {40, "XL"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {-3, ""},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(GameMgr::ConvertToRoman(number), text) << number;
}

TEST_F(GameMgrTextTest, ChineseNumerals) {
    // The unit texts are localized ("〇" stands for the localized zero here); digits are fixed.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "零"},
        {7, "七"},
        {10, "十"},
        {15, "十五"},
        {20, "二十"},
        {99, "九十九"},
        {105, "一百零五"},
        {110, "一百一十"},
        {1000, "一千"},
        {1001, "一千零一"},
        {1010, "一千零一十"},
        {12345, "一万二千三百四十五"},
        {10500, "一万〇五百"},
        {10000, "一万"},  // no trailing zeros after a round ten-thousand
        {150000, "十五万"},
        {20000001, "二千万〇一"},
        {99999999, "九千九百九十九万九千九百九十九"},
        {100000000, "TOO-LARGE"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(GameMgr::ConvertToChinese(number), text) << number;
}

TEST_F(GameMgrTextTest, NegativeChineseNumeralIsAnError) {
    engine::LogCapture log;
    // A negative number gives an empty text and an error line that names the number; it does not
    // throw.
    EXPECT_EQ(GameMgr::ConvertToChinese(-5), "");
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "GameMgr: ConvertToChinese takes no negative number (-5)"));
}

TEST_F(GameMgrTextTest, ClockTexts) {
    // Seconds are rounded to a whole number before they are split, so 3599.6 becomes 3600 and
    // carries into the hour. 90061 is one day plus 3661 seconds, and only the 3661 show.
    const std::vector<std::pair<float, std::string>> hms = {
        {0, "00:00:00"},     {59.4f, "00:00:59"}, {58.5f, "00:00:58"},  // ties go to even
        {59.5f, "00:01:00"}, {61, "00:01:01"},    {3599.6f, "01:00:00"},
        {3661, "01:01:01"},  {90061, "01:01:01"},  // whole days are not shown
        {86400, "00:00:00"},
    };
    for (const auto& [seconds, text] : hms) EXPECT_EQ(GameMgr::Sec_to_hms(seconds), text) << seconds;

    // This form has no place for hours, so 3600 gives an empty text. Whole days are dropped first:
    // 86465 leaves 65 seconds, which is 01:05.
    const std::vector<std::pair<float, std::string>> ms = {
        {0.5f, "00:00"}, {1.5f, "00:02"}, {5, "00:05"},     {65, "01:05"},
        {3599, "59:59"}, {3600, ""},      {86465, "01:05"},
    };
    for (const auto& [seconds, text] : ms) EXPECT_EQ(GameMgr::Sec_to_ms(seconds), text) << seconds;

    // The pattern is chosen after rounding: 3599.4 stays below the hour, but 86399.5 becomes 86400
    // and already counts as a day.
    const std::vector<std::pair<double, std::string>> dhm = {
        {59, "MINUTES {0}"},         {3599.4, "MINUTES {0}"},    {3600, "HOURS {0}{1}"},
        {86399.5, "DAYS {0}{1}{2}"}, {200000, "DAYS {0}{1}{2}"},
    };
    for (const auto& [seconds, text] : dhm) EXPECT_EQ(GameMgr::Sec_to_dhm(seconds), text) << seconds;
}

TEST_F(GameMgrTextTest, DurationBeyondAnyClockIsAnError) {
    engine::LogCapture log;
    EXPECT_EQ(GameMgr::Sec_to_hms(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(GameMgr::Sec_to_ms(std::numeric_limits<float>::infinity()), "");
    EXPECT_EQ(GameMgr::Sec_to_dhm(1e300), "");
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "GameMgr: a duration of NaN seconds has no time text"));
    // One error for each call, so all three formatters refuse such a value themselves.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "has no time text"), 3);
}

TEST_F(GameMgrTextTest, DateIntervals) {
    const engine::DateTime pre(2024, 3, 1, 10, 0, 0);
    const engine::DateTime last(2024, 3, 1, 11, 30, 5);
    // One hour, 30 minutes and 5 seconds: 3600 + 1800 + 5 = 5405. GetDateInterval ignores the
    // order of its arguments, while GetDateIntervalValue is the second minus the first and turns
    // negative when they are swapped.
    EXPECT_DOUBLE_EQ(GameMgr::GetDateInterval(pre, last), 5405);
    EXPECT_DOUBLE_EQ(GameMgr::GetDateInterval(last, pre), 5405);
    EXPECT_DOUBLE_EQ(GameMgr::GetDateIntervalValue(pre, last), 5405);
    EXPECT_DOUBLE_EQ(GameMgr::GetDateIntervalValue(last, pre), -5405);
}

// Every key the helpers read has a text in both shipped dictionaries.
TEST(GameMgrShippedTextTest, EveryKeyHasTextInBothScripts) {
    const std::vector<std::string> keys = {
        "9d03206671827d3678b69b71b3dd9338", "37ae2852c060791179ac6f8c20bd3e52",
        "12648164746927cf8660e96c92ff6e0b", "eb3c99395357735305ad43db034e0275",
        "346ef6453b28b189df496d93fa5d4adf", "e08c6ee123c0e4c6bc30e059ac05e7ab",
        "ef2b4bf3b79fc9c314e28b589b09c33f", "dd8477a676542cdf0a06ae1807d99c8d",
        "b6e9f6897ddcc2ac772622c7c875e51a", "0f756c3fad32e4bf2d50357afceaf678",
        "703c001eb996cb2834574483f951c266", "5cc088c0b5f788988353d609ecb09a24",
        "181245720b7774e764cf1000e569d5d2", "81ec89a2a8c427885150b044cf3b7c71",
        "c821e5223135e2a6d01c36f3064d30f6", "777fda6c519cd062e6d8414e96a4605e",
        "c3c5c200252d6a2db9eda4ba192fb6e5", "8f5b4afe60973fc574e51372706f1950",
        "8a0a636fc07c01ae39be366d8b9d10d1", "9fd67bfd04800d27c0b9d7c8424e54fc",
    };
    for (Language language : {Language::ChineseSimplified, Language::ChineseTraditional}) {
        const std::string name =
            language == Language::ChineseSimplified ? "ChineseSimplified" : "ChineseTraditional";
        std::string text;
        // Stops the test if a dictionary cannot be read; otherwise every key would be reported as
        // missing.
        ASSERT_TRUE(engine::File::ReadText(
            engine::Paths::ContentDir() + "/localization/" + name + "/LocalizationScriptDictionary.xml",
            text));
        LocalizationXml xml(language);
        xml.ParseLocalizationXml(text);
        for (const auto& key : keys) {
            const std::string full = "[GameMgr.Help." + key + "]";
            auto it = std::find_if(xml.KeyValue().begin(), xml.KeyValue().end(),
                                   [&](const auto& entry) { return entry.first == full; });
            // The end check comes first, so a missing key is reported and not dereferenced. A key
            // with empty text fails just like a missing one.
            EXPECT_TRUE(it != xml.KeyValue().end() && !it->second.Content.empty()) << name << " " << key;
        }
    }
}

}  // namespace
}  // namespace Halvoran
