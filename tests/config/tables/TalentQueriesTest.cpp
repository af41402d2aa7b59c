// The talent queries over a small talent table. Properties relied on: talents 1, 2, 3 are White;
// 4 Blue and 5 Blue with the archery lock; 6 (achievement lock), 7 (festival lock), 8, 9 and 17
// Purple; no talent is Orange or Red; 9 is the one quality-setting talent. Each test gives its own
// quality weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/ITalentCharacter.h"
#include "config/tables/TalentConfig.h"
#include "engine/core/Log.h"
#include "tests/config/tables/TalentTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Repeats of each random draw. A claim that some talent cannot come out is checked by 200 misses
// in a row, and a claim that several can come out by collecting what was seen over the same 200
// draws.
constexpr int kDraws = 200;

// Stands in for the character whose cloud level acts as the quality bonus of a draw. The level is
// a plain field so that a test can change it between two draws. Its default 0 leaves every quality
// at its bare Rate.
struct FakeCharacter : ITalentCharacter {
    int32_t cloudLv = 0;
    int32_t CloudLv() const override { return cloudLv; }
};

// Builds the whole table text around the given rate entries. A test that wants one certain quality
// passes a single entry such as {"Quality": "White"}: it comes out whatever its weight, because a
// total of 0 falls back to the first entry.
std::string TalentTable(const std::string& rates, const std::string& talents = "") {
    // An empty talents argument means the ten standard rows, so a test cannot use it to get an
    // empty list; the empty-list test writes its own text instead. InfOtherTalents lists 9 even
    // when the rows given hold no such id.
    std::string rows = talents.empty() ? R"(
        {"Id": 1, "Name": "铁骨", "Quality": "White"},
        {"Id": 2, "Name": "蛮力", "Quality": "White"},
        {"Id": 3, "Name": "体健", "Quality": "White"},
        {"Id": 4, "Name": "剑骨", "Quality": "Blue"},
        {"Id": 5, "Name": "射艺", "Quality": "Blue", "IsArcheryLimit": true},
        {"Id": 6, "Name": "千年", "Quality": "Purple", "IsAchieveLimit": true},
        {"Id": 7, "Name": "粽香", "Quality": "Purple", "IsFesDragonBoatLimit": true},
        {"Id": 8, "Name": "剑心", "Quality": "Purple"},
        {"Id": 9, "Name": "众星", "Quality": "Purple", "IsInfOtherTalentQua": true, "OtherTalentQua": "Orange"},
        {"Id": 17, "Name": "金刚", "Quality": "Purple"})"
                                       : talents;
    return R"({"Talents": [)" + rows + R"(], "Rates": [)" + rates + R"(], "InfOtherTalents": [9]})";
}

// Keeps the draw order and turns a null talent into -1, so a null in a result shows up as a wrong
// id in the comparison instead of a crash.
std::vector<int> IdsOf(const std::vector<std::shared_ptr<TalentItemData>>& talents) {
    std::vector<int> ids;
    for (const auto& t : talents) ids.push_back(t ? t->Id : -1);
    return ids;
}

// Drops the order, which is random, but also merges repeated ids. Tests that need distinct talents
// therefore check the size of the list as well.
std::set<int> Sorted(std::vector<int> ids) {
    return {ids.begin(), ids.end()};
}

// Starts without a talent table. Each test loads the rates it needs and may unlock talents through
// the context of the base fixture before drawing.
class TalentQueriesTest : public TalentTableTest {
protected:
    void LoadRates(const std::string& rates) { Load(ConfigType::TalentConfig, TalentTable(rates)); }
    FakeCharacter character;
};

// Nothing is loaded here on purpose. The plain getter reports the missing table as null, while
// every query that has to read rows throws.
TEST_F(TalentQueriesTest, GetterGivesNothingAndQueriesFailWithoutTheTable) {
    EXPECT_EQ(ConfigDataMgr::GetTalentConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetTalentById(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandTalentQuality(0), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandTalent(3, &character), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::JudgeInfOtherTalentQua(9), ConfigQueryError);
}

// Both rows carry id 5 and the first is locked, with nothing unlocked in the context. Getting the
// first row back shows that locks bear on draws and not on lookups, and that a duplicate id does
// not replace the earlier row.
TEST_F(TalentQueriesTest, LookupByIdIgnoresLocksAndTakesTheFirstRow) {
    Load(ConfigType::TalentConfig, TalentTable(R"({"Quality": "White"})", R"(
        {"Id": 5, "Name": "射艺", "Quality": "Blue", "IsArcheryLimit": true},
        {"Id": 5, "Name": "射艺·后", "Quality": "Blue"})"));
    auto talent = ConfigDataMgr::GetTalentById(5);
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->Name, "射艺");
    // Compares pointers, so the lookup must hand out the row object of the table itself and not an
    // equal copy.
    EXPECT_EQ(talent, ConfigDataMgr::GetTalentConfig()->Talents[0]);
}

// The installed text has the placeholder {0}, which must be filled with the wanted id 99 before
// the line is wrapped in the red colour tags.
TEST_F(TalentQueriesTest, MissingIdWritesTheLocalizedRedLineWithTheId) {
    LoadRates(R"({"Quality": "White"})");
    InstallText("[ConfigDataMgr.64629ecbd8d727045d98e2bb88e600fa]", "没有编号为{0}的天赋");
    // Capture begins after loading, so that what loading may write does not mix with the lines of
    // the lookup.
    engine::LogCapture log;
    EXPECT_EQ(ConfigDataMgr::GetTalentById(99), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>没有编号为99的天赋</color>"))
        << log.Dump();
    // Without this the line about id 99 would still be in the capture, and the check that a
    // successful lookup writes nothing would fail.
    log.Clear();
    EXPECT_NE(ConfigDataMgr::GetTalentById(8), nullptr);
    EXPECT_EQ(log.Dump(), "");
}

// With no text installed the key itself is shown behind <NoKey>, still in red. The id 99 does not
// appear, because the key has no placeholder to fill, and the result is null as before.
TEST_F(TalentQueriesTest, MissingIdWithoutDictionaryShowsTheMissingKey) {
    LoadRates(R"({"Quality": "White"})");
    engine::LogCapture log;
    EXPECT_EQ(ConfigDataMgr::GetTalentById(99), nullptr);
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Debug,
                     "<color=#FF0000><NoKey>[ConfigDataMgr.64629ecbd8d727045d98e2bb88e600fa]</color>"))
        << log.Dump();
}

// One weight rule: the rates text, the bonus handed to the draw as add, and the quality that must
// come out. The what text is printed when the case fails.
struct QualityCase {
    const char* what;
    const char* rates;
    float add;
    ItemQuality expected;
};

class TalentQualityDrawTest : public TalentTableTest, public ::testing::WithParamInterface<QualityCase> {};

// Each case leaves exactly one quality that can come out (a roll on the total gives the first entry).
TEST_P(TalentQualityDrawTest, WeightIsRatePlusAddRateTimesBonus) {
    const QualityCase& c = GetParam();
    // The talent rows play no part in these cases; the quality draw reads the rates alone, which
    // is why Orange and Red can be expected though no talent has them.
    Load(ConfigType::TalentConfig, TalentTable(c.rates));
    for (int i = 0; i < kDraws; ++i)
        ASSERT_EQ(ConfigDataMgr::GetRandTalentQuality(c.add), c.expected) << c.what;
}

// Each weight is Rate + AddRate * bonus. With bonus 5, Purple is 10 - 2 * 5 = 0 and Blue 0 + 1 * 5
// = 5, so Blue takes the whole total. In the last case Red is -10 and Blue 10: the total is 0, no
// running sum exceeds the roll of 0, and the first entry, Red, is given. An empty rate list gives
// White.
INSTANTIATE_TEST_SUITE_P(
    Weights, TalentQualityDrawTest,
    ::testing::Values(
        QualityCase{"no rates", "", 3, ItemQuality::White},
        QualityCase{
            "rate alone without bonus",
            R"({"Quality": "Blue", "Rate": 0, "AddRate": 1}, {"Quality": "Purple", "Rate": 4, "AddRate": 0})",
            0, ItemQuality::Purple},
        QualityCase{
            "bonus brings a weight from 0",
            R"({"Quality": "Purple", "Rate": 10, "AddRate": -2}, {"Quality": "Blue", "Rate": 0, "AddRate": 1})",
            5, ItemQuality::Blue},
        QualityCase{"every weight 0 gives the first entry",
                    R"({"Quality": "Orange", "Rate": 0}, {"Quality": "Blue", "Rate": 0})", 0,
                    ItemQuality::Orange},
        QualityCase{
            "a negative weight cancels the rest and the first entry comes out",
            R"({"Quality": "Red", "Rate": 0, "AddRate": -1}, {"Quality": "Blue", "Rate": 0, "AddRate": 1})",
            10, ItemQuality::Red}));

// An entry wins when its running sum is the first to exceed the roll, so the order of the entries
// matters once a weight is negative.
TEST_F(TalentQueriesTest, NegativeWeightLowersTheRunningSumOfTheQualitiesAfterIt) {
    // Running sums 0.5, -0.5, 0 and 1 over a total of 1: Purple never exceeds a roll, so it never comes.
    LoadRates(R"({"Quality": "Blue", "Rate": 0.5}, {"Quality": "White", "Rate": -1},
                 {"Quality": "Purple", "Rate": 0.5}, {"Quality": "Red", "Rate": 1})");
    std::set<ItemQuality> seen;
    // A roll below 0.5 stops at Blue. From 0.5 up, White at -0.5 and Purple at 0 are passed over
    // and Red at 1 takes it, so both must turn up.
    for (int i = 0; i < kDraws; ++i) seen.insert(ConfigDataMgr::GetRandTalentQuality(0));
    EXPECT_EQ(seen, (std::set<ItemQuality>{ItemQuality::Blue, ItemQuality::Red}));
}

TEST_F(TalentQueriesTest, QualityDrawFollowsTheWeights) {
    // White 60, Blue 30 + 1 * 5, Purple 10 + 2 * 5: 60, 35 and 20 of 115.
    LoadRates(
        R"({"Quality": "White", "Rate": 60, "AddRate": 0}, {"Quality": "Blue", "Rate": 30, "AddRate": 1},
                 {"Quality": "Purple", "Rate": 10, "AddRate": 2})");
    // Indexed by the numeric value of the quality. The checks below read White at 0, Blue at 1 and
    // Purple at 2, so renumbering the enum would break them.
    int counts[5] = {};
    const int n = 6000;
    for (int i = 0; i < n; ++i) ++counts[static_cast<int>(ConfigDataMgr::GetRandTalentQuality(5))];
    // With 6000 draws the standard deviation of a share is at most about 0.0065, so the margin of
    // 0.04 is some six deviations wide and a chance failure is very unlikely.
    EXPECT_NEAR(counts[0] / double(n), 60.0 / 115, 0.04);
    EXPECT_NEAR(counts[1] / double(n), 35.0 / 115, 0.04);
    EXPECT_NEAR(counts[2] / double(n), 20.0 / 115, 0.04);
    // Qualities without a rate entry must not come out at all.
    EXPECT_EQ(counts[3] + counts[4], 0);
}

// The single rate makes each draw White, and three White talents exist. Asking for 5 must give
// those 3, with no repeat and no filling up from another quality.
TEST_F(TalentQueriesTest, DrawsForACharacterAreDistinctAndStopShortWhenAQualityRunsOut) {
    LoadRates(R"({"Quality": "White"})");
    for (int i = 0; i < kDraws; ++i) {
        auto three = IdsOf(ConfigDataMgr::GetRandTalent(3, &character));
        ASSERT_EQ(Sorted(three), (std::set<int>{1, 2, 3}));
        // The set above would hide a repeated id; the size rules it out.
        ASSERT_EQ(three.size(), 3u);
        ASSERT_EQ(ConfigDataMgr::GetRandTalent(5, &character).size(), 3u);
    }
    // A count of zero or below is no error and gives an empty list.
    EXPECT_TRUE(ConfigDataMgr::GetRandTalent(0, &character).empty());
    EXPECT_TRUE(ConfigDataMgr::GetRandTalent(-2, &character).empty());
}

// At level 0 the weights are White 10 and Purple 0. At level 10 White is 10 - 10 = 0 and Purple 0
// + 10 = 10, so the quality switches completely.
TEST_F(TalentQueriesTest, CloudLevelRaisesTheQualityOfACharactersTalents) {
    LoadRates(
        R"({"Quality": "White", "Rate": 10, "AddRate": -1}, {"Quality": "Purple", "Rate": 0, "AddRate": 1})");
    for (int i = 0; i < kDraws; ++i) {
        // Set anew in each round, since the level is raised further down. Alternating the two also
        // shows that the level is read at each draw.
        character.cloudLv = 0;
        for (const auto& t : ConfigDataMgr::GetRandTalent(2, &character))
            ASSERT_EQ(t->Quality, ItemQuality::White);
        character.cloudLv = 10;
        // Purple 8, 9 and 17 are open; 6 and 7 stay locked.
        auto ids = IdsOf(ConfigDataMgr::GetRandTalent(4, &character));
        ASSERT_EQ(Sorted(ids), (std::set<int>{8, 9, 17}));
    }
}

// Blue holds the open talent 4 and the archery talent 5. The same lock must hold in all four forms
// of the draw: for a character, for a given quality, and for a list of talents already got, with
// or without a quality.
TEST_F(TalentQueriesTest, LockedTalentIsDrawnOnlyOnceTheAccountUnlockedIt) {
    LoadRates(R"({"Quality": "Blue"})");
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_EQ(IdsOf(ConfigDataMgr::GetRandTalent(2, &character)), (std::vector<int>{4}));
        // The last argument is an id to leave out; no row has id 0, so 0 leaves out nothing.
        ASSERT_EQ(IdsOf(ConfigDataMgr::GetRandTalent(2, ItemQuality::Blue, 0)), (std::vector<int>{4}));
        // With 4 already got and 5 locked no Blue talent is left, and the single draw answers
        // null.
        ASSERT_EQ(ConfigDataMgr::GetRandTalent(std::vector<int>{4}), nullptr);
        ASSERT_EQ(ConfigDataMgr::GetRandTalent(std::vector<int>{4}, ItemQuality::Blue), nullptr);
    }
    // Takes effect on the next draw without loading the table again, so the locks are judged at
    // draw time.
    context.unlockTalent = {5};
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_EQ(Sorted(IdsOf(ConfigDataMgr::GetRandTalent(2, &character))), (std::set<int>{4, 5}));
        auto single = ConfigDataMgr::GetRandTalent(std::vector<int>{});
        ASSERT_NE(single, nullptr);
        // One single draw shows one id, so the ids are gathered to prove that both 4 and 5 can
        // come.
        seen.insert(single->Id);
        ASSERT_EQ(ConfigDataMgr::GetRandTalent(std::vector<int>{4}, ItemQuality::Blue)->Id, 5);
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5}));
}

TEST_F(TalentQueriesTest, EachLockFlagLocksAndAnUnlockOpensOnlyItsOwnId) {
    LoadRates(R"({"Quality": "Purple"})");
    // Opens the festival talent 7 while the achievement talent 6 stays locked. Id 42 belongs to no
    // row and must change nothing. Five are asked for and the four open ones come.
    context.unlockTalent = {7, 42};
    for (int i = 0; i < kDraws; ++i)
        ASSERT_EQ(Sorted(IdsOf(ConfigDataMgr::GetRandTalent(5, ItemQuality::Purple, 0))),
                  (std::set<int>{7, 8, 9, 17}));
}

// Blue contains the locked talent 5, so the draw has to ask the account what is unlocked. Without
// a record it must throw and not treat the talent as locked or open.
TEST_F(TalentQueriesTest, DrawNeedingTheAccountRecordFailsWithoutOne) {
    LoadRates(R"({"Quality": "Blue"})");
    IConfigQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandTalent(1, &character), ConfigQueryError);
}

// The rates say White, yet Purple comes out: a draw of a given quality does not roll the weights.
// Of the open Purple talents 8, 9 and 17 the last is left out as already got.
TEST_F(TalentQueriesTest, DrawsOfAGivenQualityNeverGiveTheTalentAlreadyGot) {
    LoadRates(R"({"Quality": "White"})");
    for (int i = 0; i < kDraws; ++i) {
        auto ids = IdsOf(ConfigDataMgr::GetRandTalent(2, ItemQuality::Purple, 17));
        ASSERT_EQ(Sorted(ids), (std::set<int>{8, 9})) << "only the open Purple talents other than 17";
        ASSERT_EQ(ids.size(), 2u);
    }
    // No talent is Red, which gives an empty list and no error.
    EXPECT_TRUE(ConfigDataMgr::GetRandTalent(3, ItemQuality::Red, 0).empty());
}

// The null character is harmless here because the empty talent list ends the draw before the
// character is needed. The next test shows the same call throwing once talents exist.
TEST_F(TalentQueriesTest, EmptyTalentListGivesNothingEvenWithoutACharacter) {
    Load(ConfigType::TalentConfig, R"({"Talents": [], "Rates": [{"Quality": "White"}]})");
    EXPECT_TRUE(ConfigDataMgr::GetRandTalent(3, nullptr).empty());
    EXPECT_TRUE(ConfigDataMgr::GetRandTalent(3, ItemQuality::White, 0).empty());
    EXPECT_EQ(ConfigDataMgr::GetRandTalent(std::vector<int>{}), nullptr);
}

TEST_F(TalentQueriesTest, DrawForNoCharacterFails) {
    LoadRates(R"({"Quality": "White"})");
    EXPECT_THROW(ConfigDataMgr::GetRandTalent(3, nullptr), ConfigQueryError);
}

// Orange is the one quality with a rate and has no talent, so rolling again could only give Orange
// once more. The draw must answer null after its first roll.
TEST_F(TalentQueriesTest, SingleDrawOfAQualityWithoutTalentsGivesNothingAndDoesNotDrawAgain) {
    LoadRates(R"({"Quality": "Orange"})");
    for (int i = 0; i < kDraws; ++i) ASSERT_EQ(ConfigDataMgr::GetRandTalent(std::vector<int>{}), nullptr);
    // The same answer when a quality has talents but the caller already got all of them.
    EXPECT_EQ(ConfigDataMgr::GetRandTalent(std::vector<int>{1, 2, 3}, ItemQuality::White), nullptr);
}

TEST_F(TalentQueriesTest, QualitySettingTalentsAreTheListedOnes) {
    LoadRates(R"({"Quality": "White"})");
    EXPECT_TRUE(ConfigDataMgr::JudgeInfOtherTalentQua(9));
    EXPECT_FALSE(ConfigDataMgr::JudgeInfOtherTalentQua(8));
    // The new table sets the flag on row 9 but has no InfOtherTalents list, which tells the two
    // sources apart.
    Reload(ConfigType::TalentConfig,
           R"({"Talents": [{"Id": 9, "Quality": "Purple", "IsInfOtherTalentQua": true}]})");
    EXPECT_FALSE(ConfigDataMgr::JudgeInfOtherTalentQua(9))
        << "only InfOtherTalents counts, not the row's flag";
}

// The caller's list is an in and out parameter. From {8} the open Purple talents left are 9 and
// 17; the quality-setting 9 is appended to the list, giving {8, 9}, and 17 is returned without
// being appended.
TEST_F(TalentQueriesTest, DrawWithoutQualitySettersSkipsThemAndAddsThemToTheCallersList) {
    LoadRates(R"({"Quality": "Purple"})");
    for (int i = 0; i < kDraws; ++i) {
        // Built anew in each round, because the call changes it.
        std::vector<int> got{8};
        auto talent = ConfigDataMgr::GetRandTalentWithoutInf(got);
        ASSERT_NE(talent, nullptr);
        ASSERT_EQ(talent->Id, 17);
        ASSERT_EQ(got, (std::vector<int>{8, 9}));
    }
    // With 8 and 17 got, 9 excluded as a quality setter and 6 and 7 locked, nothing is left to
    // draw.
    std::vector<int> all{8, 17};
    EXPECT_EQ(ConfigDataMgr::GetRandTalentWithoutInf(all), nullptr);
}

}  // namespace
}  // namespace config_tests
