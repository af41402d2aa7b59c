// The offering, cornucopia and sect fairyland queries over small tables of their own. Temple table:
// weights Good/Bad/Nothing 1 each at the temple, only Bad in the secret area; outcomes Good 1 (level 0),
// Good 2 (level 5), Bad 3 (level 0). Sect table: Good 101 only, weighed in the secret area alone.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/CornucopiaConfig.h"
#include "config/tables/SacrificeConfig.h"
#include "config/tables/SectFairylandConfig.h"
#include "tests/config/tables/OfferingTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Draws many times from tiny tables and compares the set of results with exactly what weights,
// levels and grades allow. SetUp loads the temple and the sect table before each test; the
// cornucopia and fairyland tests load their own table on top. KindsDrawn and OutcomesDrawn turn
// random draws into sets, so a result that should not occur fails as surely as one that never
// shows up. The loaded tables and the installed player are shared state behind the static queries,
// and the test of missing tables takes them away in a fixed order.
constexpr int kDraws = 400;

// Good is listed at Rate 0 in the secret area instead of being left out, so that a goodRate has an
// entry to lift: with 2 it weighs 0 + 2 against 2 for Bad. No outcome has the kind Nothing, which
// is how the tests get a draw without a row.
constexpr const char* kTemple = R"({
    "BaseItemList": [
        {"Id": 1, "Name": "香火灵验", "RewardType": "Good", "MinLv": 0},
        {"Id": 2, "Name": "仙人指路", "RewardType": "Good", "MinLv": 5},
        {"Id": 3, "Name": "破财消灾", "RewardType": "Bad", "MinLv": 0}],
    "TempleRewardRate": [{"Rate": 1, "Type": "Good"}, {"Rate": 1, "Type": "Bad"}, {"Rate": 1, "Type": "Nothing"}],
    "SecretRewardRate": [{"Rate": 0, "Type": "Good"}, {"Rate": 2, "Type": "Bad"}]})";

// TempleRewardRate is left out on purpose and gives the empty weight list that two tests rely on.
// The id 101 occurs in no temple row, so a drawn id tells which table answered. The row names no
// MinLv and is still open to a player of level 0.
constexpr const char* kSect = R"({
    "BaseItemList": [{"Id": 101, "Name": "祖师显灵", "RewardType": "Good"}],
    "SecretRewardRate": [{"Rate": 3, "Type": "Good"}]})";

class OfferingQueriesTest : public OfferingTableTest {
protected:
    // Derived fixtures such as OfferingKindTest inherit this, so their cases find both tables
    // loaded as well.
    void SetUp() override {
        OfferingTableTest::SetUp();
        Load(ConfigType::SacrificeConfig, kTemple);
        Load(ConfigType::SectSacrificeConfig, kSect);
    }

    // Keeps only which kinds occurred, not how often; the shares are measured in a test of their
    // own.
    static std::set<SacrificeRewardType> KindsDrawn(SacrificeType type, bool isSect, float goodRate) {
        std::set<SacrificeRewardType> kinds;
        for (int i = 0; i < kDraws; ++i)
            kinds.insert(ConfigDataMgr::GetRandRewardTypeByType(type, isSect, goodRate));
        return kinds;
    }
    // The ids drawn; -1 stands for no outcome.
    static std::set<int> OutcomesDrawn(SacrificeType type, bool isSect, float goodRate, bool isGood) {
        std::set<int> ids;
        // The rarest result expected of this helper is one of two Good rows behind a weight of 1
        // in 3. If both rows are equally likely that is 1 in 6, and missing it in 400 draws is
        // practically impossible.
        for (int i = 0; i < kDraws; ++i) {
            auto row = ConfigDataMgr::GetRandSacrificeDataByType(type, isSect, goodRate, isGood);
            ids.insert(row ? row->Id : -1);
        }
        return ids;
    }
};

TEST_F(OfferingQueriesTest, GettersTellTheTwoTablesApart) {
    ASSERT_NE(ConfigDataMgr::GetSacrificeConfig(), nullptr);
    ASSERT_NE(ConfigDataMgr::GetSectSacrificeConfig(), nullptr);
    // Both pointers are known to be non-null by now, so a difference really means two tables.
    EXPECT_NE(ConfigDataMgr::GetSacrificeConfig(), ConfigDataMgr::GetSectSacrificeConfig());
    // Compares pointers, not contents: the lookup must hand out the table's own row. Id 3 stands
    // at index 2.
    EXPECT_EQ(ConfigDataMgr::GetSacrificeDataById(3), ConfigDataMgr::GetSacrificeConfig()->BaseItemList[2]);
    // The lookup by id reads the temple's table only.
    EXPECT_EQ(ConfigDataMgr::GetSacrificeDataById(101), nullptr);
}

struct KindCase {
    const char* what;
    SacrificeType type;
    bool isSect;
    float goodRate;
    // The exact set, so a case fails on a kind too many as well as on one too few.
    std::set<SacrificeRewardType> expected;
};

class OfferingKindTest : public OfferingQueriesTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(OfferingKindTest, DrawsOnlyTheKindsThePlaceWeighs) {
    const KindCase& c = GetParam();
    EXPECT_EQ(KindsDrawn(c.type, c.isSect, c.goodRate), c.expected) << c.what;
}

// The sect table has no weights for the temple, and a goodRate of 5 still yields Nothing: the rate
// raises a Good entry that is there but does not create one. A value outside the enum also ends in
// Nothing instead of an exception.
INSTANTIATE_TEST_SUITE_P(
    Places, OfferingKindTest,
    ::testing::Values(
        KindCase{"temple weighs all three",
                 SacrificeType::Temple,
                 false,
                 0,
                 {SacrificeRewardType::Good, SacrificeRewardType::Bad, SacrificeRewardType::Nothing}},
        KindCase{"secret area as authored: Good weighs 0",
                 SacrificeType::SecretArea,
                 false,
                 0,
                 {SacrificeRewardType::Bad}},
        KindCase{"goodRate lifts a Good weight of 0",
                 SacrificeType::SecretArea,
                 false,
                 2,
                 {SacrificeRewardType::Good, SacrificeRewardType::Bad}},
        KindCase{
            "the sect table's secret area", SacrificeType::SecretArea, true, 0, {SacrificeRewardType::Good}},
        KindCase{"an empty weight list", SacrificeType::Temple, true, 5, {SacrificeRewardType::Nothing}},
        KindCase{"a place that is neither",
                 static_cast<SacrificeType>(7),
                 false,
                 5,
                 {SacrificeRewardType::Nothing}}));

TEST_F(OfferingQueriesTest, GoodRateIsAddedToTheGoodWeightOnly) {
    // Weights 3, 1, 1: Good about three draws in five.
    std::map<SacrificeRewardType, int> counts;
    // With 5000 draws the standard deviation of a share of 0.6 is about 0.007, so the tolerance of
    // 0.05 is some seven times that and chance alone will not fail the test.
    constexpr int kMany = 5000;
    for (int i = 0; i < kMany; ++i)
        ++counts[ConfigDataMgr::GetRandRewardTypeByType(SacrificeType::Temple, false, 2)];
    // The map yields 0 for a kind that was never drawn, so a missing kind fails the comparison.
    // The cast to double keeps the division from being done in integers.
    EXPECT_NEAR(counts[SacrificeRewardType::Good] / double(kMany), 0.6, 0.05);
    EXPECT_NEAR(counts[SacrificeRewardType::Bad] / double(kMany), 0.2, 0.05);
    EXPECT_NEAR(counts[SacrificeRewardType::Nothing] / double(kMany), 0.2, 0.05);
}

TEST_F(OfferingQueriesTest, OutcomesFollowTheKindAndThePlayersHighestLevel) {
    player.highLv = 0;
    // Good 2 needs level 5 and stays out. At exactly 5 it joins, so MinLv is an inclusive bound.
    EXPECT_EQ(OutcomesDrawn(SacrificeType::Temple, false, 0, true), (std::set<int>{1}));
    player.highLv = 5;
    EXPECT_EQ(OutcomesDrawn(SacrificeType::Temple, false, 0, true), (std::set<int>{1, 2}));
    // A draw of Nothing finds no outcome, for the table holds none of that kind.
    EXPECT_EQ(OutcomesDrawn(SacrificeType::Temple, false, 0, false), (std::set<int>{1, 2, 3, -1}));
    // Bad holds the whole weight here, 2 against 0, so row 3 is the only outcome and no draw comes
    // back empty.
    EXPECT_EQ(OutcomesDrawn(SacrificeType::SecretArea, false, 0, false), (std::set<int>{3}));
    // A level below each MinLv leaves no Good row, and the draw gives null instead of falling back
    // to some other row.
    player.highLv = -1;
    EXPECT_EQ(OutcomesDrawn(SacrificeType::Temple, false, 0, true), (std::set<int>{-1}));
}

TEST_F(OfferingQueriesTest, ABlessedOfferingNeverConsultsTheWeights) {
    // The sect table weighs nothing at the temple, which alone would draw Nothing.
    EXPECT_EQ(OutcomesDrawn(SacrificeType::Temple, true, 0, true), (std::set<int>{101}));
    // Good weighs 0 in the secret area and is drawn all the same; at level 0 that leaves row 1.
    EXPECT_EQ(OutcomesDrawn(SacrificeType::SecretArea, false, 0, true), (std::set<int>{1}));
}

TEST_F(OfferingQueriesTest, DrawsNeedTheirTableAndAPlayer) {
    // Takes away only the player while the tables stay loaded, so the exception can come from
    // nothing but the missing player.
    Halvoran::Config::IMissionQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandSacrificeDataByType(SacrificeType::Temple, false, 0, true),
                 ConfigQueryError);
    // The player has to be back before the tables go. Otherwise the later exceptions could still
    // be owed to the missing player and would prove nothing about the tables.
    Halvoran::Config::IMissionQueryContext::Install(&player);
    ConfigStore::Clear();
    // The plain getter answers null for a missing table, whereas the draws and the lookup by id
    // throw.
    EXPECT_EQ(ConfigDataMgr::GetSacrificeConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandRewardTypeByType(SacrificeType::Temple, true, 0), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandSacrificeDataByType(SacrificeType::Temple, false, 0, true),
                 ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSacrificeDataById(1), ConfigQueryError);
}

// Grades from the lowest: Five, Four, Three, Two, One.
constexpr const char* kCornucopia = R"({"BaseItemList": [
    {"Id": 1, "Desc": "灵石", "MinLv": "Five", "MaxLv": "Three"},
    {"Id": 2, "Desc": "灵草", "MinLv": "Four", "MaxLv": "Four"},
    {"Id": 3, "Desc": "宝箱", "MinLv": "Two", "MaxLv": "Two"},
    {"Id": 4, "Desc": "灵雾", "MinLv": "Three"}]})";

// Both ends of a treasure's range count. A sect of grade Three gets treasure 1 as its upper end
// and treasure 4 as its lower end, but not 2 or 3, whose ranges hold a single other grade.
TEST_F(OfferingQueriesTest, CornucopiaDrawsTreasuresWhoseGradesHoldTheSects) {
    Load(ConfigType::CornucopiaConfig, kCornucopia);
    auto drawn = [](SectLv lv) {
        std::set<int> ids;
        for (int i = 0; i < kDraws; ++i) {
            auto row = ConfigDataMgr::GetRandCornucopiaData(lv);
            ids.insert(row ? row->Id : -1);
        }
        return ids;
    };
    // Treasure 4 leaves MaxLv out, which covers up to the highest grade.
    EXPECT_EQ(drawn(SectLv::Three), (std::set<int>{1, 4}));
    EXPECT_EQ(drawn(SectLv::Four), (std::set<int>{1, 2}));
    EXPECT_EQ(drawn(SectLv::Two), (std::set<int>{3, 4}));
    EXPECT_EQ(drawn(SectLv::One), (std::set<int>{4}));
    EXPECT_EQ(ConfigDataMgr::GetCornucopiaConfig()->BaseItemList.back()->MaxLv, SectLv::One);
    // With a single treasure for grade Two left, a sect of grade Five matches nothing and gets
    // null, not an exception.
    Reload(ConfigType::CornucopiaConfig, R"({"BaseItemList": [{"Id": 1, "MinLv": "Two", "MaxLv": "Two"}]})");
    EXPECT_EQ(ConfigDataMgr::GetRandCornucopiaData(SectLv::Five), nullptr);
}

TEST_F(OfferingQueriesTest, FairylandCoolDownsByPart) {
    Load(ConfigType::SectFairylandConfig, R"({"CushionCdTime": 3, "StatueCdTime": 5, "CornucopiaCdTime": 10,
        "PracticeDatas": [{"Id": 1, "PracticeYear": 2}, {"Id": 2}], "ShtmDatas": [{"Id": 1, "Speed": 4}]})");
    // The part without a cool-down and a value outside the enum both expect 0. The numbers are
    // small integers, which a double holds exactly, so comparing with == is sound.
    const std::vector<std::pair<SectFairylandType, double>> cases = {{SectFairylandType::Cushion, 3},
                                                                     {SectFairylandType::Statue, 5},
                                                                     {SectFairylandType::Cornucopia, 10},
                                                                     {SectFairylandType::Shtm, 0},
                                                                     {static_cast<SectFairylandType>(9), 0}};
    for (const auto& [type, cd] : cases) EXPECT_EQ(ConfigDataMgr::GetCdTimeBySFType(type), cd) << int(type);

    auto table = ConfigDataMgr::GetSectFairylandConfig();
    ASSERT_NE(table, nullptr);
    std::set<int> ids;
    for (int i = 0; i < kDraws; ++i) {
        auto* practice = ConfigDataMgr::GetRandCushionPractice();
        ASSERT_NE(practice, nullptr);
        // The result must point into the loaded table itself, not to a copy. That is why table is
        // fetched before the loop and nothing is reloaded while it runs.
        EXPECT_TRUE(practice == &table->PracticeDatas[0] || practice == &table->PracticeDatas[1]);
        ids.insert(practice->Id);
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2}));
    // Defaults of newly authored rows.
    EXPECT_EQ(table->PracticeDatas[1].PracticeYear, 1);
    EXPECT_EQ(table->ShtmDatas[0].AreaCount, 1);

    // Without PracticeDatas there is nothing to draw, and null is the answer.
    Reload(ConfigType::SectFairylandConfig,
           R"({"CushionCdTime": 1, "StatueCdTime": 1, "CornucopiaCdTime": 1})");
    EXPECT_EQ(ConfigDataMgr::GetRandCushionPractice(), nullptr);
    ConfigStore::Clear();
    // A missing table throws, so it cannot be mistaken for the 0 of a part without a cool-down.
    EXPECT_THROW(ConfigDataMgr::GetCdTimeBySFType(SectFairylandType::Cushion), ConfigQueryError);
}

}  // namespace
}  // namespace config_tests
