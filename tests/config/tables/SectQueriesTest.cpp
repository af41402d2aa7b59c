// The sect, sect position, sect buff and sect entry queries over small tables of their own. Sects: 1 and
// 2 of grade Two (Justice), 3 of grade Four (Evil). Entries: PracticeInc (grades Five and Two), and
// ExpIncSpeed, whose only affix has no names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/EntryData.h"
#include "config/model/XinfaAffixData.h"
#include "config/tables/SectBuffConfig.h"
#include "config/tables/SectConfig.h"
#include "config/tables/SectEntryConfig.h"
#include "config/tables/SectPosTempConfig.h"
#include "tests/config/tables/SectTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// The tests compare the set of drawn results with the full set of possible ones, so the number
// must be high enough that none is missed by chance.
constexpr int kDraws = 300;

// The bands of Four and Two both hold level 3, which makes the order of the rows matter, and no
// band reaches below 0 or above 9. No sect has grade One or the stand point Normal, and the tests
// of empty results depend on that.
constexpr const char* kSects = R"({
    "BaseItemList": [
        {"Id": 1, "Name": "青云门", "SectLv": "Two", "SectStandPoint": "Justice"},
        {"Id": 2, "Name": "万剑宗", "SectLv": "Two", "SectStandPoint": "Justice"},
        {"Id": 3, "Name": "血煞教", "SectLv": "Four", "SectStandPoint": "Evil"}],
    "SectPostfix": ["宗", "门"],
    "NormalSectDesc": ["甲", "乙", "丙"],
    "DetachedDatas": [{"Name": "无相寺", "Desc": "古寺"}, {"Name": "浮空岛", "Desc": "孤岛"}],
    "CompensationRate": 0.3,
    "SectCompensations": [
        {"SectLv": "Four", "LowLv": 0, "HighLv": 3},
        {"SectLv": "Two", "LowLv": 3, "HighLv": 6},
        {"SectLv": "One", "LowLv": 7, "HighLv": 9}]})";

class SectQueriesTest : public SectTableTest {
protected:
    void SetUp() override {
        SectTableTest::SetUp();
        Load(ConfigType::SectConfig, kSects);
    }
};

TEST_F(SectQueriesTest, LookupsByIdAndRandomPicksGiveTheTablesOwnRows) {
    auto table = ConfigDataMgr::GetSectConfig();
    ASSERT_NE(table, nullptr);
    // The result is compared with the table's own element, so a copy with the same values would
    // not pass.
    EXPECT_EQ(ConfigDataMgr::GetSectDataById(3), table->BaseItemList[2]);
    EXPECT_EQ(ConfigDataMgr::GetSectDataById(9), nullptr);
    std::set<int> any;
    std::set<int> justice;
    for (int i = 0; i < kDraws; ++i) {
        // The Id is read without a null check, which is fine only because this table has sects,
        // and has them of both stand points asked for here.
        any.insert(ConfigDataMgr::GetRandSectData()->Id);
        justice.insert(ConfigDataMgr::GetSectDataByStandPoint(StandPoint::Justice)->Id);
        EXPECT_EQ(ConfigDataMgr::GetSectDataByStandPoint(StandPoint::Evil)->Id, 3);
    }
    EXPECT_EQ(any, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(justice, (std::set<int>{1, 2}));
    // No row has this stand point, and the pick answers null instead of taking a sect of another
    // one.
    EXPECT_EQ(ConfigDataMgr::GetSectDataByStandPoint(StandPoint::Normal), nullptr);
}

// The second argument is an upper limit. Asking for five of grade Two gives the two that exist,
// each once, and the loop repeats this because a draw that could repeat a row might pass a single
// time by luck.
TEST_F(SectQueriesTest, SectsByGradeAreDifferentRowsOfThatGrade) {
    for (int i = 0; i < 50; ++i) {
        auto both = ConfigDataMgr::GetSectDataByLv(SectLv::Two, 5);
        ASSERT_EQ(both.size(), 2u);
        EXPECT_NE(both[0], both[1]);
        for (const auto& s : both) EXPECT_EQ(s->SectLv, SectLv::Two);
        auto one = ConfigDataMgr::GetSectDataByLv(SectLv::Two, 1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one[0]->SectLv, SectLv::Two);
    }
    // Both a grade without sects and a request for none give an empty list, not an error.
    EXPECT_TRUE(ConfigDataMgr::GetSectDataByLv(SectLv::One, 3).empty());
    EXPECT_TRUE(ConfigDataMgr::GetSectDataByLv(SectLv::Two, 0).empty());
}

// Both ends of a band belong to it. Level 3 lies in 0 to 3 and in 3 to 6, and the first row wins,
// so it gives Four while 4 gives Two. Levels 10 and -1 lie in no band and fall back to Five.
TEST_F(SectQueriesTest, CompensationGradeIsTheFirstBandHoldingTheLevelElseFive) {
    const std::vector<std::pair<int, SectLv>> cases = {
        {0, SectLv::Four}, {3, SectLv::Four}, {4, SectLv::Two},   {6, SectLv::Two},
        {7, SectLv::One},  {9, SectLv::One},  {10, SectLv::Five}, {-1, SectLv::Five}};
    for (const auto& [lv, expected] : cases)
        EXPECT_EQ(ConfigDataMgr::GetConpensationSectLvByLv(lv), expected) << lv;
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetSectCompensationRate(), 0.3f);
}

TEST_F(SectQueriesTest, NormalDescriptionsAreDrawnAtDifferentPositions) {
    for (int i = 0; i < 50; ++i) {
        auto all = ConfigDataMgr::GetRandNormalSectDesc(5);
        // The order of the draw is random, so the result is sorted before it is compared. Strings
        // sort by their bytes, which is why the expected order differs from that of the table.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<std::string>{"丙", "乙", "甲"}));
        // With fewer asked for than the table holds, the number asked for is exact.
        EXPECT_EQ(ConfigDataMgr::GetRandNormalSectDesc(2).size(), 2u);
    }
    EXPECT_TRUE(ConfigDataMgr::GetRandNormalSectDesc(0).empty());
}

// Positions are drawn without repetition, but equal texts at different positions are not merged.
// All three positions therefore give the doubled text twice.
TEST_F(SectTableTest, NormalDescriptionsHeldTwiceMayComeTwiceAndNoneGiveNothing) {
    Load(ConfigType::SectConfig, R"({"NormalSectDesc": ["甲", "甲", "乙"]})");
    auto all = ConfigDataMgr::GetRandNormalSectDesc(3);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"乙", "甲", "甲"}));
    // The list is left out of the JSON altogether, which must act like an empty one.
    Reload(ConfigType::SectConfig, R"({"BaseItemList": []})");
    EXPECT_TRUE(ConfigDataMgr::GetRandNormalSectDesc(3).empty());
}

// The names seen must be exactly the two of the table, so the fallback texts never appear while
// there are rows.
TEST_F(SectQueriesTest, DetachedSectIsACopyOfOneOfTheTables) {
    std::set<std::string> names;
    for (int i = 0; i < kDraws; ++i) names.insert(ConfigDataMgr::GetRandDetachedSectData().Name);
    EXPECT_EQ(names, (std::set<std::string>{"无相寺", "浮空岛"}));
}

TEST_F(SectTableTest, DetachedSectWithoutRowsTakesTheLocalizedFallbackTexts) {
    Load(ConfigType::SectConfig, R"({"BaseItemList": []})");
    auto bare = ConfigDataMgr::GetRandDetachedSectData();
    // As long as no text is installed for a key, the result is the key itself behind a <NoKey>
    // mark. This shows which two keys the fallback uses for the name and the description.
    EXPECT_EQ(bare.Name, "<NoKey>[ConfigDataMgr.Sect.0d95ac8f6e7b19c0558ddd42a1ec3bb9]");
    EXPECT_EQ(bare.Desc, "<NoKey>[ConfigDataMgr.Sect.cfbda35f18ab8e252b9da67f20afd174]");
    InstallText("[ConfigDataMgr.Sect.0d95ac8f6e7b19c0558ddd42a1ec3bb9]", "隐世宗门");
    Corvane::Framework::Runtime::CoreMain::Loc->AddRawString(
        "[ConfigDataMgr.Sect.cfbda35f18ab8e252b9da67f20afd174]", "无人知晓");
    // The table is unchanged since the first call, so the new result shows that the texts are
    // looked up at each call and not kept.
    auto localized = ConfigDataMgr::GetRandDetachedSectData();
    EXPECT_EQ(localized.Name, "隐世宗门");
    EXPECT_EQ(localized.Desc, "无人知晓");
}

TEST_F(SectQueriesTest, LastSectNameIsOneOfTheSuffixes) {
    std::set<std::string> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(ConfigDataMgr::GetRandLaseSectName());
    EXPECT_EQ(seen, (std::set<std::string>{"宗", "门"}));
}

TEST_F(SectTableTest, LastSectNameIsEmptyWithoutSuffixesOrTable) {
    // No table has been loaded yet at this point. This query gives an empty string in that case,
    // where many others throw.
    EXPECT_EQ(ConfigDataMgr::GetRandLaseSectName(), "");
    Load(ConfigType::SectConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandLaseSectName(), "");
}

// The queries fall into two groups when their table is absent. The random picks at the top answer
// null or an empty list, while lookups by id, post, grade or attribute and the compensation rate
// throw. Moving a query from one group to the other changes what its callers have to handle.
TEST_F(SectTableTest, GuardedPicksGiveNothingWithoutTheirTablesAndLookupsFail) {
    EXPECT_EQ(ConfigDataMgr::GetSectConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandSectData(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandSectEntryData(SectLv::Five), nullptr);
    EXPECT_TRUE(ConfigDataMgr::GetRandSectEntryTypes(3).empty());
    EXPECT_THROW(ConfigDataMgr::GetSectDataById(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSectCompensationRate(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSectPosSalary(SectPosition::Elder), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSectBuffDataByLv(SectLv::Five), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandSectNameByAttr(AttributeType::Atk, SectLv::Five), ConfigQueryError);
    Load(ConfigType::SectConfig, R"({"BaseItemList": []})");
    // A loaded table without sects gives the same null as no table at all, so the caller can't
    // tell the two apart.
    EXPECT_EQ(ConfigDataMgr::GetRandSectData(), nullptr);
}

// Grade Five and the post Elder both stand twice with different contents, so the test can tell
// which row was used.
TEST_F(SectTableTest, PositionsAndSalariesByGradeAndPost) {
    Load(ConfigType::SectPosTempConfig, R"({
        "SectPosTempDatas": [
            {"SectLv": "Five", "SectPosNumDatas": [{"SectPosition": "Waimen", "Min": 3, "Max": 5}]},
            {"SectLv": "Five", "SectPosNumDatas": []},
            {"SectLv": "One", "SectPosNumDatas": [{"SectPosition": "Elder", "Min": 1, "Max": 2}]}],
        "SalaryDatas": [{"SectPosition": "Elder", "Salary": 200.5}, {"SectPosition": "Elder", "Salary": 1}]})");
    auto* five = ConfigDataMgr::GetSectPosTempDataByLv(SectLv::Five);
    ASSERT_NE(five, nullptr);
    // The single entry shows that the first row of grade Five was taken, since the second has
    // none.
    ASSERT_EQ(five->SectPosNumDatas.size(), 1u);
    EXPECT_EQ(five->SectPosNumDatas[0].Max, 5);
    EXPECT_EQ(ConfigDataMgr::GetSectPosTempDataByLv(SectLv::Three), nullptr);
    // The first Elder row wins with 200.5, not the later one with 1. The fraction also shows that
    // salaries are not cut to whole numbers.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetSectPosSalary(SectPosition::Elder), 200.5);
    // A post without a row earns 0, whereas a missing table throws.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetSectPosSalary(SectPosition::SectLeader), 0);
}

// Unlike the position lookup, which takes the first row of a grade, this one draws among all the
// rows of it, so 1 and 3 must both turn up.
TEST_F(SectTableTest, SectBuffIsAPickAmongTheGradesRows) {
    Load(ConfigType::SectBuffConfig, R"({"BaseItemList": [
        {"Id": 1, "Lv": "Five"}, {"Id": 2, "Lv": "One"}, {"Id": 3, "Lv": "Five"}]})");
    std::set<int> five;
    for (int i = 0; i < kDraws; ++i) five.insert(ConfigDataMgr::GetSectBuffDataByLv(SectLv::Five)->Id);
    EXPECT_EQ(five, (std::set<int>{1, 3}));
    // A grade without rows gives null as long as the table is loaded.
    EXPECT_EQ(ConfigDataMgr::GetSectBuffDataByLv(SectLv::Two), nullptr);
}

// The value of a generated sect's entry: its percentage flag and the values it may take.
struct SectEntryCase {
    AttributeType type;
    // The cases use 0 to 4, so the lowest level is 0 and not 1.
    int lv;
    StandPoint sp;
    // The exact set of value and percentage flag pairs that the draws must produce: one too many
    // fails as well as one never seen.
    std::set<std::pair<float, bool>> outcomes;
};

class SectEntryValueTest : public SectTableTest, public ::testing::WithParamInterface<SectEntryCase> {};

// The test loads no table of its own. Each case draws repeatedly and collects the distinct pairs,
// because for some attributes the result is partly random.
TEST_P(SectEntryValueTest, ValueFollowsGradeAndStandPoint) {
    const SectEntryCase& c = GetParam();
    std::set<std::pair<float, bool>> seen;
    for (int i = 0; i < kDraws; ++i) {
        EntryData entry = ConfigDataMgr::GetSectEntryDataByAttrType(c.type, c.lv, c.sp);
        EXPECT_EQ(entry.AttrType, c.type);
        seen.insert({entry.Value, entry.IsPercent});
    }
    EXPECT_EQ(seen, c.outcomes);
}

// PracticeInc lands on one of two neighbouring values, such as 32 or 33 at level 4 for Evil.
// MoneyIncSpeed changes its flag together with its value, such as 6 as a percentage or a flat 3 at
// level 1 for Normal. ExpIncSpeed and LifeTimeIncSpeed are fixed in these cases, and the stand
// point can turn the sign: at level 0 the life time value is 1 for Normal but -2 for Evil. Atk and
// HpLimit give a flat 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectEntryValueTest,
    ::testing::Values(
        SectEntryCase{AttributeType::PracticeInc, 4, StandPoint::Evil, {{32, true}, {33, true}}},
        SectEntryCase{AttributeType::PracticeInc, 0, StandPoint::Justice, {{4, true}, {5, true}}},
        SectEntryCase{AttributeType::PracticeInc, 1, StandPoint::Rand, {{12, true}, {13, true}}},
        SectEntryCase{AttributeType::ExpIncSpeed, 2, StandPoint::Normal, {{7, true}}},
        SectEntryCase{AttributeType::ExpIncSpeed, 0, StandPoint::Evil, {{5, true}}},
        SectEntryCase{AttributeType::LifeTimeIncSpeed, 0, StandPoint::Normal, {{1, false}}},
        SectEntryCase{AttributeType::LifeTimeIncSpeed, 0, StandPoint::Evil, {{-2, false}}},
        SectEntryCase{AttributeType::LifeTimeIncSpeed, 3, StandPoint::Justice, {{8, false}}},
        SectEntryCase{AttributeType::MoneyIncSpeed, 1, StandPoint::Normal, {{6, true}, {3, false}}},
        SectEntryCase{AttributeType::MoneyIncSpeed, 0, StandPoint::Justice, {{2, true}, {-1, false}}},
        SectEntryCase{AttributeType::Atk, 3, StandPoint::Evil, {{0, false}}},
        SectEntryCase{AttributeType::HpLimit, 0, StandPoint::Normal, {{0, false}}}));

TEST_F(SectTableTest, EntryFromAnAffixIsRoundedUpAndKeepsItsPercentFlag) {
    XinfaAffixData fixed;
    // Equal ends leave nothing to chance, so the rounding shows by itself: 1.2 must become 2,
    // where rounding to the nearest would give 1.
    fixed.MinValue = 1.2f;
    fixed.MaxValue = 1.2f;
    EntryData entry = ConfigDataMgr::GetEntryDataByXinfaAffixData(AttributeType::Def, &fixed);
    EXPECT_EQ(entry.AttrType, AttributeType::Def);
    EXPECT_FLOAT_EQ(entry.Value, 2);
    EXPECT_FALSE(entry.IsPercent);

    XinfaAffixData ranged;
    // Values drawn between 0.5 and 2.5 are rounded up afterwards. Anything up to 1 gives 1,
    // anything above 1 and up to 2 gives 2, and the rest gives 3, which lies above MaxValue.
    ranged.MinValue = 0.5f;
    ranged.MaxValue = 2.5f;
    ranged.IsPercent = true;
    std::set<float> values;
    for (int i = 0; i < kDraws; ++i) {
        EntryData e = ConfigDataMgr::GetEntryDataByXinfaAffixData(AttributeType::Atk, &ranged);
        EXPECT_TRUE(e.IsPercent);
        values.insert(e.Value);
    }
    EXPECT_EQ(values, (std::set<float>{1, 2, 3}));

    // A null affix is permitted and gives a flat entry of value 0 that still carries the attribute
    // asked for.
    EntryData none = ConfigDataMgr::GetEntryDataByXinfaAffixData(AttributeType::Hp, nullptr);
    EXPECT_EQ(none.AttrType, AttributeType::Hp);
    EXPECT_FLOAT_EQ(none.Value, 0);
    EXPECT_FALSE(none.IsPercent);
}

// Loads entries in which ExpIncSpeed has no affix of grade Two, and only the grade Five affix of
// PracticeInc is a percentage. Each affix has equal ends and a whole number, so its value shows
// which one was used.
class SectEntryQueriesTest : public SectTableTest {
protected:
    void SetUp() override {
        SectTableTest::SetUp();
        Load(ConfigType::SectEntryConfig, R"({"BaseItemList": [
            {"AttrType": "PracticeInc", "AffixDatas": [
                {"SectLv": "Five", "Names": ["勤"], "MinValue": 4, "MaxValue": 4, "IsPercent": true},
                {"SectLv": "Two", "Names": ["道", "真"], "MinValue": 20, "MaxValue": 20}]},
            {"AttrType": "ExpIncSpeed", "AffixDatas": [{"SectLv": "Five", "MinValue": 2, "MaxValue": 2}]}]})");
    }
};

TEST_F(SectEntryQueriesTest, RandomEntryTakesThePickedRowsAffixOfTheGrade) {
    std::set<std::pair<AttributeType, float>> seen;
    for (int i = 0; i < kDraws; ++i) {
        auto entry = ConfigDataMgr::GetRandSectEntryData(SectLv::Five);
        ASSERT_NE(entry, nullptr);
        seen.insert({entry->AttrType, entry->Value});
        // The flag must come from the same affix as the value, and among the grade Five affixes
        // only that of PracticeInc sets it.
        EXPECT_EQ(entry->IsPercent, entry->AttrType == AttributeType::PracticeInc);
    }
    EXPECT_EQ(seen, (std::set<std::pair<AttributeType, float>>{{AttributeType::PracticeInc, 4},
                                                               {AttributeType::ExpIncSpeed, 2}}));
    // A row without an affix of the grade gives an entry of value 0.
    std::set<std::pair<AttributeType, float>> two;
    // The row is picked first and the grade looked up in it afterwards. ExpIncSpeed is therefore
    // still drawn for grade Two although it has no such affix, and rows are not filtered by grade
    // beforehand.
    for (int i = 0; i < kDraws; ++i) {
        auto entry = ConfigDataMgr::GetRandSectEntryData(SectLv::Two);
        two.insert({entry->AttrType, entry->Value});
    }
    EXPECT_EQ(two, (std::set<std::pair<AttributeType, float>>{{AttributeType::PracticeInc, 20},
                                                              {AttributeType::ExpIncSpeed, 0}}));
}

// The attribute picks the row, the grade picks the affix in it, and the fragment is drawn from the
// names of that affix. Where any of the three steps finds nothing, the result is an empty string
// and not an exception.
TEST_F(SectEntryQueriesTest, NameFragmentComesFromTheAttributesAffixOfTheGrade) {
    std::set<std::string> seen;
    for (int i = 0; i < kDraws; ++i)
        seen.insert(ConfigDataMgr::GetRandSectNameByAttr(AttributeType::PracticeInc, SectLv::Two));
    EXPECT_EQ(seen, (std::set<std::string>{"道", "真"}));
    // This affix has a single name, so one call is enough and the result is not random.
    EXPECT_EQ(ConfigDataMgr::GetRandSectNameByAttr(AttributeType::PracticeInc, SectLv::Five), "勤");
    EXPECT_EQ(ConfigDataMgr::GetRandSectNameByAttr(AttributeType::Atk, SectLv::Five), "") << "no row";
    EXPECT_EQ(ConfigDataMgr::GetRandSectNameByAttr(AttributeType::PracticeInc, SectLv::One), "")
        << "no affix";
    EXPECT_EQ(ConfigDataMgr::GetRandSectNameByAttr(AttributeType::ExpIncSpeed, SectLv::Five), "")
        << "no names";
}

// PracticeInc has two rows and comes twice when all are drawn, so the result is free of repeated
// rows but not of repeated types.
TEST_F(SectTableTest, EntryTypesAreDrawnOncePerRow) {
    Load(ConfigType::SectEntryConfig, R"({"BaseItemList": [
        {"AttrType": "PracticeInc"}, {"AttrType": "ExpIncSpeed"}, {"AttrType": "PracticeInc"}]})");
    for (int i = 0; i < 50; ++i) {
        auto all = ConfigDataMgr::GetRandSectEntryTypes(5);
        // Sorting goes by the number of the enum value, and the expected list relies on
        // PracticeInc standing before ExpIncSpeed there.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<AttributeType>{AttributeType::PracticeInc, AttributeType::PracticeInc,
                                                   AttributeType::ExpIncSpeed}));
        EXPECT_EQ(ConfigDataMgr::GetRandSectEntryTypes(2).size(), 2u);
    }
    EXPECT_TRUE(ConfigDataMgr::GetRandSectEntryTypes(0).empty());
    // A loaded but empty table gives an empty list and a null entry, the same answers as without
    // the table.
    Reload(ConfigType::SectEntryConfig, R"({"BaseItemList": []})");
    EXPECT_TRUE(ConfigDataMgr::GetRandSectEntryTypes(3).empty());
    EXPECT_EQ(ConfigDataMgr::GetRandSectEntryData(SectLv::Five), nullptr);
}

}  // namespace
}  // namespace config_tests
