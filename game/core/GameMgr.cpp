/*
 * Shared helpers for number, numeral and duration texts, random draws, lists, comparisons and
 * small UI animations, plus shortcuts that give the current player items, pets, fish or an
 * opponent. Number texts divide the value down by a fixed base and use the count of divisions to
 * pick a suffix, while time texts go through one common split into days, hours, minutes and
 * seconds. The item shortcuts share a path: build a logic object, initialise it, hand it to the
 * player and post a refresh to the UI. InitMath seeds the generator behind RandRange; the other
 * draws rely on the engine's or the config layer's randomness.
 */
#include "game/core/GameMgr.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateData.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/FishData.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/PetItemData.h"
#include "config/tables/RelationshipType.h"
#include "config/tables/RewardBoxConfig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/tasks/WaitForEndOfFrame.h"
#include "engine/time/DateTime.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/CoroutineManager.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/battle/BattlePara.h"
#include "game/character/CharacterMgr.h"
#include "game/character/NpcLogic.h"
#include "game/common/UiPost.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/fishing/FishLogic.h"
#include "game/home/PetLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"

namespace Halvoran {
namespace {

using Fmt = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// Until the localization component exists the key itself comes back with a visible marker, so a
// text can be built at any time.
std::string GS(std::string_view key) {
    using Corvane::Framework::Runtime::CoreMain;
    if (CoreMain::Loc) return CoreMain::Loc->GS(key);
    return "<NoKey>" + std::string(key);
}

// Entry n is the unit for 10000 to the power n + 1, so the order is fixed: ChineseNotation indexes
// it with its number of divisions minus one.
constexpr const char* kCnSuffixKeys[12] = {
    "[GameMgr.Help.9d03206671827d3678b69b71b3dd9338]", "[GameMgr.Help.37ae2852c060791179ac6f8c20bd3e52]",
    "[GameMgr.Help.12648164746927cf8660e96c92ff6e0b]", "[GameMgr.Help.eb3c99395357735305ad43db034e0275]",
    "[GameMgr.Help.346ef6453b28b189df496d93fa5d4adf]", "[GameMgr.Help.e08c6ee123c0e4c6bc30e059ac05e7ab]",
    "[GameMgr.Help.ef2b4bf3b79fc9c314e28b589b09c33f]", "[GameMgr.Help.dd8477a676542cdf0a06ae1807d99c8d]",
    "[GameMgr.Help.b6e9f6897ddcc2ac772622c7c875e51a]", "[GameMgr.Help.0f756c3fad32e4bf2d50357afceaf678]",
    "[GameMgr.Help.703c001eb996cb2834574483f951c266]", "[GameMgr.Help.5cc088c0b5f788988353d609ecb09a24]",
};
constexpr const char* kTenKey = "[GameMgr.Help.181245720b7774e764cf1000e569d5d2]";
constexpr const char* kHundredKey = "[GameMgr.Help.81ec89a2a8c427885150b044cf3b7c71]";
constexpr const char* kThousandKey = "[GameMgr.Help.c821e5223135e2a6d01c36f3064d30f6]";
constexpr const char* kTenThousandKey = "[GameMgr.Help.9d03206671827d3678b69b71b3dd9338]";
constexpr const char* kZeroKey = "[GameMgr.Help.777fda6c519cd062e6d8414e96a4605e]";
constexpr const char* kTooLargeKey = "[GameMgr.Help.c3c5c200252d6a2db9eda4ba192fb6e5]";
constexpr const char* kDaysKey = "[GameMgr.Help.8f5b4afe60973fc574e51372706f1950]";
constexpr const char* kHoursKey = "[GameMgr.Help.8a0a636fc07c01ae39be366d8b9d10d1]";
constexpr const char* kMinutesKey = "[GameMgr.Help.9fd67bfd04800d27c0b9d7c8424e54fc]";

// Indexed by the digit's value. These are literal characters, while the unit names above go
// through the localization lookup.
constexpr const char* kDigits[10] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

std::string Default(double value) {
    return Fmt::Format("{0}", value);
}

// A duration split the way the time texts show it; hours run 0 to 23 below the whole days.
struct Span {
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
};

// Beyond this many seconds a duration has no date-time span.
constexpr double kMaxSpanSeconds = 922337203685.0;

// Rounds to whole seconds before splitting, so the four fields come from one integer and agree
// with each other: 90061 gives 1 day, 1 hour, 1 minute and 1 second. On false the span is left
// untouched and an error is logged, so callers must test the result first.
bool ToSpan(double duration, Span& span) {
    const double rounded = std::nearbyint(duration);
    // This test has to precede the cast below, because converting a NaN, infinite or oversized
    // double to an integer is undefined. NaN needs the explicit check, since it would pass the
    // size comparison.
    if (!std::isfinite(rounded) || std::fabs(rounded) > kMaxSpanSeconds) {
        engine::Log::Error("GameMgr: a duration of " + Default(duration) + " seconds has no time text");
        return false;
    }
    const auto total = static_cast<int64_t>(rounded);
    span.days = total / 86400;
    span.hours = total / 3600 % 24;
    span.minutes = total / 60 % 60;
    span.seconds = total % 60;
    return true;
}

// Pads with a leading zero, so 7 gives 07.
std::string Two(int64_t value) {
    return Fmt::Format("{0:00}", static_cast<double>(value));
}

}  // namespace

std::vector<std::string> GameMgr::numberSuffixes;

// The index of a suffix is its power of 1000: 0 is no suffix, 1 is K, 4 is T, 5 is AA and 31 is
// AAA. Inserting or removing an entry therefore shifts the meaning of those after it.
void GameMgr::FillSuffixes() {
    numberSuffixes = {"", "K", "M", "B", "T"};
    for (char c = 'A'; c <= 'Z'; ++c) numberSuffixes.push_back(std::string(2, c));
    for (char c = 'A'; c <= 'Z'; ++c) numberSuffixes.push_back(std::string(3, c));
    for (char c = 'A'; c <= 'Z'; ++c) numberSuffixes.push_back(std::string(1, c) + "4");
    for (char c = 'A'; c <= 'Z'; ++c) numberSuffixes.push_back(std::string(1, c) + "5");
    // This is entry 109 of 0 to 109, and 109 steps of three digits make 327. The largest double,
    // about 1.8e308, needs only 102 divisions, so the table covers the whole range.
    numberSuffixes.push_back("e327");
}

void GameMgr::InitMath() {
    FillSuffixes();
    // The fixed seed makes RandRange repeat the same sequence after each call to InitMath.
    randSeed.seed(1000);
}

// ---- Number texts ----

std::string GameMgr::GetDoubleString(double d) {
    return GetDoubleStringBuilder(d);
}

std::string GameMgr::GetDoubleStringBuilder(double x) {
    // Infinity of either sign gives the same unsigned text.
    if (std::isinf(x)) return "INF";
    if (std::isnan(x)) return "NaN";
    // Without this exit a value such as -0.5 would skip the sign branch below and be floored to
    // -1.
    if (x < 0 && x > -1) return "0";
    std::string sb;
    double magnitude = x;
    // For -4.999995 the shifted value -5.000005 lies below the floor of -5, so the magnitude
    // becomes 5.000005 and prints as 5 instead of 4. From -1000 downwards the magnitude is used as
    // it is.
    if (x <= -1) {
        sb += "-";
        // A magnitude a hair below a whole number reaches it.
        magnitude = (x - 0.00001 < std::floor(x) && x > -1000) ? -x + 0.00001 : -x;
    }
    if (magnitude < 1000)
        sb += Default(std::floor(magnitude));
    else
        ClassicNotation(magnitude, sb);
    return sb;
}

// Divides by 1000 until the value is below 1000 and keeps about three digits: 1234567 becomes
// 1.234567 after two steps and prints as 1.23M, 45600 prints as 45.6K and 789000 as 789K. It
// expects a non-negative value, as the caller has already written the sign.
void GameMgr::ClassicNotation(double x, std::string& sb) {
    // Filling on demand lets number texts work before InitMath has run; with an empty table the
    // suffix lookup at the end would read past it.
    if (numberSuffixes.empty()) FillSuffixes();
    const int last = static_cast<int>(numberSuffixes.size()) - 1;
    int i = 0;
    while (x >= 1000 && i < last) {
        x /= 1000;
        ++i;
    }
    if (x >= 100)
        sb += Default(std::floor(x));
    else if (x >= 10)
        sb += Fmt::Format("{0:F1}", x);
    else
        sb += Fmt::Format("{0:F2}", x);
    sb += numberSuffixes[static_cast<std::size_t>(i)];
}

std::string GameMgr::GetValueChineseString(double value, bool needDecimal, int decimalCount) {
    if (std::isinf(value)) return "INF";
    if (std::isnan(value)) return "NaN";
    std::string sb;
    if (value < 0) {
        sb += "-";
        value = -value;
    }
    if (value < 10000)
        sb += Fmt::Format("{0:0}", std::floor(value));
    else
        ChineseNotation(value, sb, needDecimal, decimalCount);
    return sb;
}

// Divides by 10000 per step and appends the unit for the number of steps. With decimals wanted and
// a count of 2, 12345 becomes 1.2345 and shows 1.23 plus the first unit; without decimals it is
// floored to 1.
void GameMgr::ChineseNotation(double x, std::string& sb, bool needDecimal, int decimalCount) {
    double a = std::fabs(x);
    const double s = x > 0 ? 1 : (x < 0 ? -1 : 0);
    int i = 0;
    // The cap keeps the index inside the unit table; a value too large for the last unit simply
    // keeps more digits in front of it.
    while (a >= 10000 && i < static_cast<int>(std::size(kCnSuffixKeys))) {
        a /= 10000;
        ++i;
    }
    if (i == 0) {
        sb += Fmt::Format("{0:0}", std::floor(s * a));
        return;
    }
    // A count of 2 builds the pattern 0.00. With needDecimal set but a count of 0 the pattern
    // stays 0 and the value is not floored first, so the format decides the rounding.
    std::string pattern = "0";
    if (needDecimal && decimalCount > 0)
        pattern += "." + std::string(static_cast<std::size_t>(decimalCount), '0');
    const double shown = needDecimal ? s * a : std::floor(s * a);
    sb += Fmt::Format("{0:" + pattern + "}", shown);
    // Read from the dictionary in use each time: a table kept from the start would keep its first language.
    sb += GS(kCnSuffixKeys[i - 1]);
}

std::string GameMgr::GetValueWithComma(double value) {
    // Floor would turn -0.5 into -1, so magnitudes below 1 are settled here.
    if (std::fabs(value) < 1) return "0";
    return Fmt::Format("{0:##,###}", std::floor(value));
}

// Extra digits are cut by floor, not rounded: 0.12345 with one digit becomes floor(123.45) / 10
// and shows 12.3%. Negative values go down as well, so -0.12345 shows -12.4%.
std::string GameMgr::GetValueToPercentString(double value, int digit) {
    const double scale = std::pow(10.0, digit);
    return Default(std::floor(value * 100 * scale) / scale) + "%";
}

// Takes the largest pair that still fits, again and again. The table must stay in descending order
// with the subtractive pairs in their places: 1994 gives M, CM, XC and IV. Zero has its own text,
// a negative number gives an empty one, and 4000 gives MMMM because M may repeat without limit.
std::string GameMgr::ConvertToRoman(int number) {
    if (number == 0) return "--";
    static constexpr std::pair<int, const char*> kPairs[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string out;
    for (const auto& [value, letters] : kPairs) {
        while (number >= value) {
            out += letters;
            number -= value;
        }
        if (number <= 0) break;
    }
    return out;
}

// Converts 0 to 99999999. Numbers of five to eight digits are split at ten thousand and each half
// goes through this method again, while two to four digits are handled by the loop at the end.
std::string GameMgr::ConvertToChinese(int num) {
    if (num < 0) {
        engine::Log::Error("GameMgr: ConvertToChinese takes no negative number (" + std::to_string(num) +
                           ")");
        return "";
    }
    const std::string digits = std::to_string(num);
    const std::size_t n = digits.size();
    if (n == 1) return kDigits[num];
    // Numbers from 10 to 19 are written without a leading one: 12 is the unit for ten followed by
    // 二, and 10 is the unit alone. From 20 on the general loop writes the tens digit too.
    if (n == 2 && digits[0] == '1') return GS(kTenKey) + (digits[1] == '0' ? "" : kDigits[digits[1] - '0']);
    if (n > 8) return GS(kTooLargeKey);
    if (n >= 5) {
        const int last = num % 10000;
        std::string out = ConvertToChinese(num / 10000) + GS(kTenThousandKey);
        // A round ten-thousand ends at its unit, not with a trailing zero.
        if (last == 0) return out;
        // This is the thousands digit. When it is 0 the lower half has fewer than four digits, and
        // the gap needs a zero mark: 120345 splits into 12 and 345 with the zero between them.
        if (digits[n - 4] == '0') out += GS(kZeroKey);
        return out + ConvertToChinese(last);
    }
    const std::string units[4] = {"", GS(kTenKey), GS(kHundredKey), GS(kThousandKey)};
    std::string out;
    // Counts zeros that are not yet written. They appear only once a nonzero digit follows, so
    // 1050 gets a zero between its thousand and its fifty but none at the end.
    int zeros = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int d = digits[i] - '0';
        if (d == 0) {
            ++zeros;
            continue;
        }
        if (zeros > 0) {
            out += kDigits[0];
            // A run of zeros is written as a single mark, and the low restart value keeps the
            // counter from rising above 0 again within the four digits this loop handles.
            zeros = -4;
        }
        out += kDigits[d];
        // The index is the digit's distance from the right end: in 1234 the digit 2 has i = 1, so
        // 4 - 1 - 1 = 2 selects the hundred.
        out += units[n - 1 - i];
    }
    return out;
}

// ---- Time texts ----

std::string GameMgr::Sec_to_hms(float duration) {
    Span t;
    if (!ToSpan(duration, t)) return "";
    // Whole days are not part of the text, so 90061 seconds shows as 01:01:01.
    if (t.hours > 0) return Two(t.hours) + ":" + Two(t.minutes) + ":" + Two(t.seconds);
    if (t.minutes > 0) return "00:" + Two(t.minutes) + ":" + Two(t.seconds);
    return "00:00:" + Two(t.seconds);
}

std::string GameMgr::Sec_to_ms(float duration) {
    Span t;
    if (!ToSpan(duration, t)) return "";
    // Minutes and seconds are shown only while the hours field is 0: 125 seconds gives 02:05,
    // while 3600 gives an empty text that the caller has to expect.
    if (t.hours == 0 && t.minutes > 0) return Two(t.minutes) + ":" + Two(t.seconds);
    if (t.hours == 0 && t.minutes == 0) return "00:" + Two(t.seconds);
    return "";
}

std::string GameMgr::Sec_to_dhm(double duration) {
    Span t;
    if (!ToSpan(duration, t)) return "";
    if (t.days > 0) return GS(kDaysKey);
    if (t.hours > 0) return GS(kHoursKey);
    return GS(kMinutesKey);
}

// The absolute value makes the order of the two times irrelevant.
double GameMgr::GetDateInterval(const engine::DateTime& now, const engine::DateTime& pre) {
    return std::fabs(now.SecondsSince(pre));
}

// Keeps the sign, unlike GetDateInterval, so swapping the arguments negates the result.
double GameMgr::GetDateIntervalValue(const engine::DateTime& pre, const engine::DateTime& last) {
    return last.SecondsSince(pre);
}

// ---- Random helpers ----
// The weighted picks are the config layer's, so tables and game draw alike.

int GameMgr::RandValueBaseWeightHelp(const std::vector<float>& weights) {
    return Config::RandomHelp::RandValueBaseWeightHelp(weights);
}

int GameMgr::RandValueBaseWeightHelp(const std::vector<float>* weights) {
    return Config::RandomHelp::RandValueBaseWeightHelp(weights);
}

int GameMgr::RandValueBaseWeightHelp(const std::vector<int>& weights) {
    return Config::RandomHelp::RandValueBaseWeightHelp(weights);
}

int GameMgr::RandValueBaseWeightHelp(const std::vector<int>* weights) {
    return Config::RandomHelp::RandValueBaseWeightHelp(weights);
}

// Draws a key from 0 to max, where key max - k weighs multiple times param to the power k. For max
// 2, param 3 and multiple 1 the weights are 1, 3 and 9 for keys 2, 1 and 0, 13 in total: a draw of
// 0 gives key 2, 1 to 3 give key 1 and 4 to 12 give key 0.
int GameMgr::RandValueBaseWeightHelp(int max, int param, int multiple) {
    constexpr auto kIntMax = static_cast<float>(std::numeric_limits<int>::max());
    std::vector<int64_t> weights;  // weights[k] belongs to key max - k
    int64_t total = 0;
    for (int k = 0; k <= max; ++k) {
        // Powers beyond the int range saturate rather than wrap.
        const float power = std::pow(static_cast<float>(param), static_cast<float>(k));
        const int64_t cut = power >= kIntMax    ? std::numeric_limits<int>::max()
                            : power <= -kIntMax ? std::numeric_limits<int>::min()
                                                : static_cast<int64_t>(power);
        weights.push_back(static_cast<int64_t>(multiple) * cut);
        total += weights.back();
    }
    int64_t r = 0;
    // The engine's integer draw takes int bounds, so a larger total is reached by scaling a
    // fraction instead. The cap at total - 1 keeps a result that comes out equal to total from
    // running past the last weight.
    if (total <= std::numeric_limits<int>::max()) {
        r = engine::Random::Range(0, static_cast<int>(std::max<int64_t>(total, 0)));
    } else {
        r = std::min<int64_t>(
            static_cast<int64_t>(static_cast<double>(engine::Random::value()) * static_cast<double>(total)),
            total - 1);
    }
    int64_t running = 0;
    for (int k = 0; k <= max; ++k) {
        const int64_t w = weights[static_cast<std::size_t>(k)];
        if (w == 0) continue;
        running += w;
        if (r < running) return max - k;
    }
    // Reached when no weight counts, for instance with a negative max or a multiple of 0.
    return 0;
}

// The upper bound is excluded: 1 and 4 can give 1, 2 or 3. An empty or reversed range returns min
// without drawing, so it does not advance the seeded sequence.
int GameMgr::RandRange(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(dist(randSeed));
}

double GameMgr::GetRandomDouble(double begin, double end) {
    // The random factor is a float, so the result has only float resolution across the interval,
    // even though the type is double.
    return begin + (end - begin) * static_cast<double>(engine::Random::value());
}

int GameMgr::RandSide() {
    return engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

// ---- Collections ----

void GameMgr::ClearObjectList(std::vector<engine::GameObject*>* list) {
    if (!list) return;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (*it) engine::GameObject::Destroy(*it);
    // Emptying the list afterwards leaves no entries that refer to destroyed objects; the vector
    // itself still belongs to the caller.
    list->clear();
}

void GameMgr::ClearObjectList(std::vector<engine::Ref<engine::GameObject>>* list) {
    if (!list) return;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (*it) engine::GameObject::Destroy(it->Get());
    list->clear();
}

// Sorts ascending in place. Both bounds are inclusive, so a whole list is 0 to size - 1, and a
// range of one element or none returns at once. For 3, 1, 2 the pivot is the middle 1: the first
// swap gives 1, 3, 2, the scans meet at index 0, and the rest is sorted by the next pass.
void GameMgr::QuickSort(std::vector<int>& list, int left, int right) {
    while (left < right) {
        const int pivot = list[static_cast<std::size_t>((left + right) / 2)];
        int i = left, j = right;
        while (true) {
            while (i < right && list[static_cast<std::size_t>(i)] < pivot) ++i;
            while (j > 0 && list[static_cast<std::size_t>(j)] > pivot) --j;
            if (i == j) break;
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
            // Equal elements would swap for ever.
            if (list[static_cast<std::size_t>(i)] == list[static_cast<std::size_t>(j)]) --j;
        }
        // The meeting point holds the pivot value, with nothing larger before it and nothing
        // smaller after it. Only the left part recurses; the outer loop goes on with the right
        // part.
        QuickSort(list, left, i);
        left = i + 1;
    }
}

// The values themselves are reordered; no separate list of indices is produced.
void GameMgr::GetQuickSortIndexList(std::vector<int>& list, int left, int right) {
    QuickSort(list, left, right);
}

// More and Less accept equality, while Beyond and Under are strict: comparing 5 with 5 holds for
// the first two and fails for the others. Between includes both ends of its range and ignores
// second; the range arguments matter to no other type. An unlisted type is false.
bool GameMgr::JudgeByCompareType(Config::CompareType type, double first, double second, double rangeMin,
                                 double rangeMax) {
    switch (type) {
        case Config::CompareType::More:
            return first >= second;
        case Config::CompareType::Less:
            return first <= second;
        case Config::CompareType::Between:
            return rangeMin <= first && first <= rangeMax;
        case Config::CompareType::Beyond:
            return first > second;
        case Config::CompareType::Under:
            return first < second;
        default:
            return false;
    }
}

engine::Color GameMgr::GetColorByQuality(Config::ItemQuality quality) {
    // Lets the colours be written as 0 to 255 while the engine colour takes fractions; alpha is
    // full for each quality.
    auto rgb = [](int r, int g, int b) {
        return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                             static_cast<float>(b) / 255.0f, 1.0f};
    };
    switch (quality) {
        case Config::ItemQuality::Blue:
            return rgb(97, 97, 255);
        case Config::ItemQuality::Purple:
            return rgb(175, 0, 186);
        case Config::ItemQuality::Orange:
            return rgb(255, 137, 64);
        case Config::ItemQuality::Red:
            return rgb(255, 97, 107);
        default:
            return rgb(110, 110, 110);
    }
}

// ---- Engine and UI helpers ----

void GameMgr::LimitTouch(int lim, const std::function<void(const engine::Touch&)>& action) {
    // A lim of 0 or less handles no touches, and a lim above the current number of fingers is cut
    // to that number.
    const int count = std::min(lim, engine::Input::touchCount());
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // Only the frame in which a finger lands counts, so holding or dragging does not repeat
        // the action.
        if (touch.phase == engine::TouchPhase::Began && action) action(touch);
    }
}

void GameMgr::SetAniFinishCall(engine::Animator* animator, const std::string& stateName,
                               std::function<void()> action) {
    CoroutineManager::Run(
        "GameMgr", AniFinishRoutine(engine::Ref<engine::Animator>(animator), stateName, std::move(action)));
}

// Takes its arguments by value because it runs on after the caller has returned. Each run plays
// the state, waits a frame and checks it; if the animator goes away, the chain ends and the action
// is not called.
engine::Routine GameMgr::AniFinishRoutine(engine::Ref<engine::Animator> animator, std::string stateName,
                                          std::function<void()> action) {
    if (!animator) co_return;
    animator->Play(stateName);
    co_yield nullptr;
    // The animator may have been destroyed while the routine was suspended, so the reference is
    // tested again before use.
    if (!animator) co_return;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // The name check matters because the layer may be in another state, whose progress says
    // nothing about the requested one.
    if (info.IsName(stateName) && info.normalizedTime > 1) {
        if (action) action();
    } else {
        // Not finished yet, so a new run with the same arguments takes over and the action moves
        // along to it.
        CoroutineManager::Run("GameMgr", AniFinishRoutine(animator, stateName, std::move(action)));
    }
}

// Drifts the target around inside the area until one of them is gone. The two speeds are drawn
// once at the start; afterwards only the directions change.
engine::Routine GameMgr::Move(engine::RectTransform* trans, engine::RectTransform* area) {
    engine::Ref<engine::RectTransform> target(trans);
    engine::Ref<engine::RectTransform> bounds(area);
    const float vx = engine::Random::Range(70.0f, 100.0f);
    const float vy = engine::Random::Range(30.0f, 60.0f);
    bool right = engine::Random::Range(0, 2) == 0;
    bool up = engine::Random::Range(0, 2) == 0;
    while (target && bounds) {
        co_yield engine::WaitForEndOfFrame();
        // Either object can disappear during the wait, so the loop condition alone is not enough.
        if (!target || !bounds) co_return;
        const float dt = engine::Time::deltaTime();
        const engine::Vector2 p = target->anchoredPosition();
        const engine::Rect size = bounds->rect();
        // The direction is set, not toggled, so a target that is past an edge for several frames
        // keeps heading back inwards. With a width of 400, a speed of 80 and a frame of 0.02 s, a
        // position of 199 would reach 200.6, beyond 200, and turns left.
        if (p.x + vx * dt > size.width / 2) right = false;
        if (p.x + vx * dt < -size.width / 2) right = true;
        if (p.y + vy * dt > size.height / 2) up = false;
        if (p.y + vy * dt < -size.height / 2) up = true;
        const float sx = right ? 1.0f : -1.0f;
        const float sy = up ? 1.0f : -1.0f;
        // The tween lasts as long as the frame just measured, matching the distance of one step.
        engine::DOAnchorPos(target.Get(), {p.x + vx * dt * sx, p.y + vy * dt * sy}, dt);
    }
}

void GameMgr::DoFadeImgAndTxtInChildren(engine::GameObject* obj, float alpha, float duration) {
    if (!obj) return;
    for (auto* image : obj->GetComponentsInChildren<engine::Image>()) engine::DOFade(image, alpha, duration);
    for (auto* text : obj->GetComponentsInChildren<engine::Text>()) engine::DOFade(text, alpha, duration);
}

// Sets the alpha at once, where DoFadeImgAndTxtInChildren starts a tween for each component.
void GameMgr::SetImgAndTxtAlphaInChildren(engine::GameObject* obj, float alpha) {
    if (!obj) return;
    for (auto* image : obj->GetComponentsInChildren<engine::Image>()) image->SetAlpha(alpha);
    for (auto* text : obj->GetComponentsInChildren<engine::Text>()) text->SetAlpha(alpha);
}

// Gives the angle in degrees from start towards end, measured from straight up and growing
// anticlockwise: from (0, 0) a target at (0, 1) gives 0 and one at (1, 0) gives 270. Points that
// coincide use a zero vector and give 90.
float GameMgr::Rotate2D(engine::Vector2 start, engine::Vector2 end) {
    engine::Vector2 d = start - end;
    const float length = d.Magnitude();
    d = length > 1e-5f ? d / length : engine::Vector2::Zero();
    return std::atan2(d.y, d.x) * 57.29578f + 90.0f;
}

// The colour is passed without its leading #, which is added here.
void GameMgr::Log(const std::string& content, const std::string& htmlColour) {
    engine::Log::Debug("<color=#" + htmlColour + ">" + content + "</color>");
}

std::string GameMgr::SetLogColor(const std::string& content, const std::string& htmlColour) {
    return Fmt::Format("<color=#{0}>{1}</color>", htmlColour, content);
}

// Translates the engine's platform names into player names; a platform outside these three throws,
// so a caller elsewhere must be ready for the exception.
std::string GameMgr::GetPlatform() {
    const std::string platform = engine::Application::platform();
    if (platform == "Linux") return "LinuxPlayer";
    if (platform == "Windows") return "WindowsPlayer";
    if (platform == "macOS") return "OSXPlayer";
    throw std::out_of_range("GameMgr: unknown platform " + platform);
}

// ---------------------------------------------------------------- object shortcuts

namespace {

void PostUI(const std::string& key, const std::any& para) {
    namespace HotFix = Corvane::Framework::Runtime::HotFix;
    Post(key, para);
}

}  // namespace

void GameMgr::GetBox() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    for (Config::RewardBoxLv lv : ItemEnum::GetFullEnum<Config::RewardBoxLv>()) {
        auto row = ConfigDataMgr::GetRewardBoxDataByLv(lv, false);
        // A level without a config row is skipped, so the player gets one box for each level that
        // has one.
        if (!row) continue;
        auto box = std::make_shared<RewardBoxLogic>();
        box->Init(*row, Config::MissionType::Normal, Config::StandPoint::Normal);
        player->AddItem(box, false, true, true);
    }
    // Posted once after the loop, so the bag display refreshes for all the boxes together.
    PostUI("AirBagRefreshSlotInfo", std::any());
}

void GameMgr::GetPet() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    auto row = ConfigDataMgr::GetRandomPet();
    if (!row) return;
    auto pet = std::make_shared<PetLogic>();
    pet->Init(*row);
    player->GetPet(pet);
}

void GameMgr::RemovePet() {
    const auto& player = PlayerLogic::Current();
    if (player && !player->Pets().empty()) player->Pets().clear();
}

void GameMgr::AddRandFish() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // The quality is drawn first and the fish within it, so the number of fish in a quality does
    // not affect how often that quality comes up.
    auto row = ConfigDataMgr::GetRandFishDataByQua(ItemEnum::GetRandomEnum<Config::FishQuality>());
    if (!row) return;
    auto fish = std::make_shared<FishLogic>();
    fish->Init(*row);
    player->GetFish(fish, true, true);
}

void GameMgr::SpawnEnemyAndFight(int hLv) {
    namespace UI = Corvane::Framework::Runtime::HotFix::UI;
    namespace HotFix = Corvane::Framework::Runtime::HotFix;
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // The window is opened before the start message is posted, so that it can be there to receive
    // it.
    FormsByName::Open("GameMgr", "BattleWnd", std::any(true));
    const auto* data = ConfigDataMgr::GetRandCharacterDataByType(Config::RelationshipType::Enemy);
    if (!data) {
        engine::Log::Error("GameMgr: no character template for enemies");
        return;
    }
    auto enemy = CharacterMgr::SpawnCharacter(Config::RelationshipType::Enemy, *data, hLv, -1);
    BattlePara para;
    para.SetLeft(player).SetRight(enemy);
    PostUI("BattleWndBattleBeginAni", std::any(para));
}

// Returns false without creating anything unless the character is a player with a free slot. A
// bookLv of -1 draws a quality from 0 to 4; another value is cast to the quality as it is, so it
// must be a valid one.
bool GameMgr::SpawnXinfa(CharacterLogic* character, int bookLv, Config::StandPoint point,
                         const std::string& extraName) {
    auto* player = dynamic_cast<PlayerLogic*>(character);
    if (!player || !player->JudgeHasEnoughSlot(1)) return false;
    int quality = bookLv == -1 ? engine::Random::Range(0, 5) : bookLv;
    auto art = std::make_shared<XinfaLogic>();
    art->Init(static_cast<Config::ItemQuality>(quality), point, extraName);
    player->AddItem(art, false, true, true);
    // std::any matches only the exact stored type, so the pointer is converted to the item base
    // first; a receiver asking for that base pointer could not read a XinfaLogic pointer.
    PostUI("AirBagRefreshSlotInfo", std::any(std::static_pointer_cast<ItemLogic>(art)));
    return true;
}

void GameMgr::SpawnRandEquip(CharacterLogic* character) {
    if (!character) return;
    auto row = ConfigDataMgr::GetRandEquipData();
    if (!row) return;
    auto equip = std::make_shared<EquipItemLogic>();
    equip->Init(*row);
    auto* player = dynamic_cast<PlayerLogic*>(character);
    // The bag belongs to the player class, so for other characters the new equipment is released
    // on return.
    if (!player) return;
    player->AddItem(equip, false, true, true);
    PostUI("AirBagRefreshSlotInfo", std::any());
}

void GameMgr::RemoveAllEquip(CharacterLogic* character) {
    if (character && !character->EquipLogics().empty()) character->EquipLogics().clear();
}

void GameMgr::AddPartner(std::shared_ptr<CharacterLogic> character, Config::RelationshipType relationship) {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // A null character asks for a new one to be spawned, and since that can fail too, the pointer
    // is checked again before use.
    if (!character) character = CharacterMgr::SpawnCharacter(relationship, 0, -1);
    if (!character) return;
    character->SetRelationshipType(Config::RelationshipType::Friend);
    CharacterMgr::AddRelationship(character, player, Config::RelationshipType::Friend, false, {}, false);
}

}  // namespace Halvoran
