// The art generation queries over small tables. Vice attributes Atk, Def, HpLimit (rows for all three,
// HpLimit without affixes); extra attributes MoneyIncSpeed (row) and ExpIncSpeed (no row). Blue draws
// 1 or 2 vice and 1 to 3 extra attributes, Purple exactly 3 vice, Orange none; White has no count rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/EntryData.h"
#include "config/tables/AffixType.h"
#include "config/tables/CampRatioConfig.h"
#include "config/tables/EntryType.h"
#include "config/tables/FullXinfaData.h"
#include "config/tables/GongfaQuaConfig.h"
#include "config/tables/LastAffixConfig.h"
#include "config/tables/XinfaAffixConfig.h"
#include "config/tables/XinfaConfig.h"
#include "tests/config/tables/XinfaTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Repeats for the draws whose set of possible results is compared as a whole, such as the entry
// counts of a quality.
constexpr int kDraws = 300;

// Preloads the vice, extra and last-affix tables that generating an art reads. Value ranges of one
// point and single names remove most of the chance, so what stays random is which attributes are
// picked and how many.
class XinfaAffixQueriesTest : public XinfaTableTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before any table is loaded.
        XinfaTableTest::SetUp();
        // 12.2 is the fractional case: the rolled value is rounded up, so Atk entries are expected
        // to read 13.
        LoadAffixes("12.2");
        // Shares the tag 攻伐 with the vice row of Atk, so that the tags of an art with both can
        // show a repeat. ExpIncSpeed has no row here although ExtraAttrs lists it.
        Load(ConfigType::ExtraEntryConfig, R"({"BaseItemList": [
            {"AttrType": "MoneyIncSpeed", "Tags": ["聚财", "攻伐"],
             "AffixDatas": [{"Names": ["聚宝"], "MinValue": 3, "MaxValue": 3, "IsPercent": true}]}]})");
        // Purple and Orange are left out so that the fallback to the first row, White, can be
        // tested. Red has a range of zero width for the rate query.
        Load(ConfigType::LastAffixConfig,
             R"({"LastAffixDatas": [{"Name": "剑诀", "AttrType": "Atk", "Affixs": [
            {"Quality": "White", "Data": {"MinValue": 1, "MaxValue": 2}},
            {"Quality": "Blue", "Data": {"MinValue": 10, "MaxValue": 20}},
            {"Quality": "Red", "Data": {"MinValue": 5, "MaxValue": 5}}]}]})");
    }
    // Takes the number as text and writes it as both ends of the range of Atk, so that the roll
    // has one possible result.
    void LoadAffixes(const std::string& atkValue) {
        // MoneyIncSpeed stands in both BattleAttrs and EarningsAttrs to show which list wins.
        // HpLimit has a row without affixes, tags or sect names, which differs from having no row
        // at all.
        Load(ConfigType::XinfaAffixConfig, R"({
            "BattleAttrs": ["Atk", "Def", "HpLimit", "MoneyIncSpeed"], "EarningsAttrs": ["MoneyIncSpeed", "RefineRate"],
            "ViceAttrs": ["Atk", "Def", "HpLimit"], "ExtraAttrs": ["MoneyIncSpeed", "ExpIncSpeed"],
            "ViceCountForQuas": [{"Quality": "Blue", "MinCount": 1, "MaxCount": 3},
                                 {"Quality": "Purple", "MinCount": 3, "MaxCount": 4},
                                 {"Quality": "Orange", "MinCount": 0, "MaxCount": 0},
                                 {"Quality": "Red", "MinCount": 2, "MaxCount": 2}],
            "ExtraCountForQuas": [{"Quality": "Blue", "MinCount": 1, "MaxCount": 3},
                                  {"Quality": "Orange", "MinCount": 0, "MaxCount": 0},
                                  {"Quality": "Red", "MinCount": 2, "MaxCount": 2}],
            "AddViceEntryRate": 0.25, "AddExtraEntryRate": 0.5,
            "EntryDatas": [
                {"AttrType": "Atk", "Tags": ["攻伐"], "SectNames": ["剑"],
                 "AffixDatas": [{"Names": ["破军"], "MinValue": )" +
                                               atkValue + ", \"MaxValue\": " + atkValue + R"(}]},
                {"AttrType": "Def", "Tags": ["护体"],
                 "AffixDatas": [{"Names": ["玄龟"], "MinValue": 12, "MaxValue": 12}]},
                {"AttrType": "HpLimit"}],
            "NormalNames": ["无名"]})");
    }
};

// Both tables say 1 to 3 for Blue, but the vice count is drawn from 1 up to and not including 3,
// while the extra count can be 3.
TEST_F(XinfaAffixQueriesTest, ViceCountLeavesOutTheUpperEndExtraCountKeepsIt) {
    std::set<int> vice, extra;
    for (int i = 0; i < kDraws; ++i) {
        vice.insert(ConfigDataMgr::GetRandViceCount(ItemQuality::Blue));
        extra.insert(ConfigDataMgr::GetRandExtraCount(ItemQuality::Blue));
    }
    EXPECT_EQ(vice, (std::set<int>{1, 2}));
    EXPECT_EQ(extra, (std::set<int>{1, 2, 3}));
    // With both ends at 2 the range without its upper end would be empty; the count must still be
    // 2.
    EXPECT_EQ(ConfigDataMgr::GetRandViceCount(ItemQuality::Red), 2);
    EXPECT_EQ(ConfigDataMgr::GetRandExtraCount(ItemQuality::Red), 2);
    // A quality without a count row has no entries, which is no error.
    EXPECT_EQ(ConfigDataMgr::GetRandViceCount(ItemQuality::White), 0);
    EXPECT_EQ(ConfigDataMgr::GetRandExtraCount(ItemQuality::White), 0);
}

// White has no count rows, so no entry is made and the first part of the name comes from
// NormalNames. The last affix is drawn all the same.
TEST_F(XinfaAffixQueriesTest, ArtWithoutEntriesIsNamedNormalNameAndLastAffix) {
    auto full = ConfigDataMgr::GetRandFullXinfaData(ItemQuality::White);
    EXPECT_TRUE(full.ViceEntryDatas.empty() && full.ExtraEntryDatas.empty());
    EXPECT_TRUE(full.ViceEntryAttrs.empty() && full.ExtraEntryAttrs.empty() && full.tags.empty());
    EXPECT_EQ(full.Name, "无名剑诀");
    EXPECT_EQ(full.LastAffixData.AttrType, AttributeType::Atk);
}

// Purple is 3 to 4 with the upper end left out, so exactly three attributes are drawn. One is
// rolled into an entry at once and the other two are kept as bare attributes.
TEST_F(XinfaAffixQueriesTest, ThreeViceAttributesGiveOneEntryAndTwoPending) {
    for (int i = 0; i < 50; ++i) {
        auto full = ConfigDataMgr::GetRandFullXinfaData(ItemQuality::Purple);
        ASSERT_EQ(full.ViceEntryDatas.size(), 1u);
        ASSERT_EQ(full.ViceEntryAttrs.size(), 2u);
        // One entry and two pending attributes fill a set of three only if they all differ, so
        // comparing the union also rules out repeats.
        std::set<AttributeType> all(full.ViceEntryAttrs.begin(), full.ViceEntryAttrs.end());
        all.insert(full.ViceEntryDatas[0].AttrType);
        EXPECT_EQ(all,
                  (std::set<AttributeType>{AttributeType::Atk, AttributeType::Def, AttributeType::HpLimit}));
        EXPECT_TRUE(full.ExtraEntryDatas.empty());
        // Purple has no extra count row.
        const EntryData& entry = full.ViceEntryDatas[0];
        // Which attribute becomes the entry is random, so each round is checked against the row it
        // hit: Atk rolls 12.2 and reads 13, Def rolls a whole 12 and stays 12.
        if (entry.AttrType == AttributeType::Atk) {
            EXPECT_EQ(full.Name, "破军剑诀");
            EXPECT_EQ(entry.Value, 13);
            EXPECT_EQ(full.tags, std::vector<std::string>{"攻伐"});
        } else if (entry.AttrType == AttributeType::Def) {
            EXPECT_EQ(full.Name, "玄龟剑诀");
            EXPECT_EQ(entry.Value, 12);
        } else {
            // An attribute without affixes keeps value 0 and adds no word.
            EXPECT_EQ(entry.Value, 0);
            // The normal name does not step in here: it is for arts without any entry, not for an
            // entry that brings no word.
            EXPECT_EQ(full.Name, "剑诀");
            EXPECT_TRUE(full.tags.empty());
        }
    }
}

// Red has two vice and two extra attributes, and each kind gives one entry and one pending
// attribute.
TEST_F(XinfaAffixQueriesTest, NameReadsViceWordExtraWordLastAffixAndTagsKeepOrder) {
    for (int i = 0; i < 50; ++i) {
        auto full = ConfigDataMgr::GetRandFullXinfaData(ItemQuality::Red);
        ASSERT_EQ(full.ViceEntryDatas.size(), 1u);
        ASSERT_EQ(full.ExtraEntryDatas.size(), 1u);
        EXPECT_EQ(full.ViceEntryAttrs.size(), 1u);
        EXPECT_EQ(full.ExtraEntryAttrs.size(), 1u);
        const EntryData& extra = full.ExtraEntryDatas[0];
        // The full name and tags are known only for the pair Atk and MoneyIncSpeed, since the
        // other rows lack a word or do not exist. Rounds with another pair have passed the count
        // checks above and end here.
        if (full.ViceEntryDatas[0].AttrType != AttributeType::Atk ||
            extra.AttrType != AttributeType::MoneyIncSpeed)
            continue;
        EXPECT_EQ(full.Name, "破军聚宝剑诀");
        EXPECT_TRUE(extra.IsPercent);
        EXPECT_EQ(extra.Value, 3);
        // A tag both rows carry stands twice.
        EXPECT_EQ(full.tags, (std::vector<std::string>{"攻伐", "聚财", "攻伐"}));
    }
}

// Tells rounding up from adding one: 12.0 must stay 12 where 12.2 gives 13.
TEST_F(XinfaAffixQueriesTest, WholeAffixValueIsNotRoundedUp) {
    // The set-up has already loaded the table with 12.2, so the store is emptied before the same
    // table is loaded with another value. The vice table alone is enough for the queries below.
    ConfigStore::Clear();
    LoadAffixes("12.0");
    EXPECT_EQ(ConfigDataMgr::GetEntryDataByType(AttributeType::Atk, true).Value, 12);
    EXPECT_EQ(ConfigDataMgr::GetEntryDataByType(AttributeType::Atk, true).IsPercent, false);
}

// The second argument picks the table: true searches the vice rows, false the extra rows. Neither
// search falls back to the other.
TEST_F(XinfaAffixQueriesTest, EntriesByTypeRollTheirRowAndMissingRowsGiveZero) {
    EXPECT_EQ(ConfigDataMgr::GetEntryDataByType(AttributeType::Atk, true).Value, 13);
    auto extra = ConfigDataMgr::GetEntryDataByType(AttributeType::MoneyIncSpeed, false);
    EXPECT_EQ(extra.Value, 3);
    EXPECT_TRUE(extra.IsPercent);
    // Vice rows are not looked up among extra rows, nor the other way round.
    EXPECT_EQ(ConfigDataMgr::GetEntryDataByType(AttributeType::MoneyIncSpeed, true).Value, 0);
    // Atk has a vice row but no extra row. The entry still carries the attribute asked for, with
    // value 0, so the value alone does not tell a missing row from a row without affixes.
    auto none = ConfigDataMgr::GetEntryDataByType(AttributeType::Atk, false);
    EXPECT_EQ(none.AttrType, AttributeType::Atk);
    EXPECT_EQ(none.Value, 0);
    EXPECT_EQ(ConfigDataMgr::GetXFDataByType(AttributeType::ExpIncSpeed, false), nullptr);
    // A null row is accepted and gives a null affix, so the result of a failed row lookup can be
    // passed straight on.
    EXPECT_EQ(ConfigDataMgr::GetRandXFAffix(nullptr), nullptr);
}

// Asking for 5 of 2 attributes gives both once. The caller's list must keep its two elements, so
// the draw may not take them out of the list itself.
TEST_F(XinfaAffixQueriesTest, DistinctAttributeDrawsLeaveTheListAlone) {
    std::vector<AttributeType> attrs{AttributeType::Atk, AttributeType::Def};
    auto drawn = ConfigDataMgr::GetRandAttrsHelp(attrs, 5);
    EXPECT_EQ(std::set<AttributeType>(drawn.begin(), drawn.end()),
              (std::set<AttributeType>{AttributeType::Atk, AttributeType::Def}));
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(attrs.size(), 2u);
    EXPECT_TRUE(ConfigDataMgr::GetRandAttrsHelp(attrs, 0).empty());
    EXPECT_TRUE(ConfigDataMgr::GetRandAttrsHelp({}, 3).empty());
}

// The rate is the place of a value within the range of its quality: 15 in 10 to 20 gives (15 - 10)
// / (20 - 10) = 0.5.
TEST_F(XinfaAffixQueriesTest, LastAffixRangeByQuality) {
    const auto& last = ConfigDataMgr::GetLastAffixConfig()->LastAffixDatas[0];
    EXPECT_EQ(ConfigDataMgr::GetXinfaLastAffixDataByQua(ItemQuality::Blue, last).MinValue, 10);
    // Orange has no row and takes the first one, White with 1 to 2.
    EXPECT_EQ(ConfigDataMgr::GetXinfaLastAffixDataByQua(ItemQuality::Orange, last).MinValue, 1);
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetXinfaLastAffixDataRate(ItemQuality::Blue, last, 15), 0.5);
    // Red runs from 5 to 5, where the division would be by zero; the rate is 1 instead.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetXinfaLastAffixDataRate(ItemQuality::Red, last, 5), 1);
    // Measured on White's range, (3 - 1) / (2 - 1) would be 2; the rate is capped at 1.
    EXPECT_DOUBLE_EQ(ConfigDataMgr::GetXinfaLastAffixDataRate(ItemQuality::Orange, last, 3), 1);
    LastAffixData empty;
    // The fallback needs a first row, so an affix without rows has to throw.
    EXPECT_THROW(ConfigDataMgr::GetXinfaLastAffixDataByQua(ItemQuality::Blue, empty), ConfigQueryError);
}

// The kind follows BattleAttrs first and EarningsAttrs second; an attribute in neither is Main and
// Practice. ViceAttrs and ExtraAttrs do not count here: MoneyIncSpeed is Vice though only
// ExtraAttrs lists it, and ExpIncSpeed is Main though ExtraAttrs lists it too.
TEST_F(XinfaAffixQueriesTest, KindsOfAttributes) {
    EXPECT_EQ(ConfigDataMgr::GetEntryTypeByAttrType(AttributeType::MoneyIncSpeed), EntryType::Vice);
    EXPECT_EQ(ConfigDataMgr::GetAffixTypeByType(AttributeType::MoneyIncSpeed), AffixType::Battle);
    EXPECT_EQ(ConfigDataMgr::GetEntryTypeByAttrType(AttributeType::RefineRate), EntryType::Extra);
    EXPECT_EQ(ConfigDataMgr::GetAffixTypeByType(AttributeType::RefineRate), AffixType::Earnings);
    EXPECT_EQ(ConfigDataMgr::GetEntryTypeByAttrType(AttributeType::ExpIncSpeed), EntryType::Main);
    EXPECT_EQ(ConfigDataMgr::GetAffixTypeByType(AttributeType::ExpIncSpeed), AffixType::Practice);
}

// A row without sect names and an attribute without a row both give an empty string, so callers
// cannot tell the two apart by the result.
TEST_F(XinfaAffixQueriesTest, FieldsNamesAndTagsOfEntryRows) {
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetAddViceEntryRate(), 0.25f);
    EXPECT_FLOAT_EQ(ConfigDataMgr::GetAddExtraEntryRate(), 0.5f);
    EXPECT_EQ(ConfigDataMgr::GetRandNormalName(), "无名");
    EXPECT_EQ(ConfigDataMgr::GetRandSectName(AttributeType::Atk), "剑");
    EXPECT_EQ(ConfigDataMgr::GetRandSectName(AttributeType::HpLimit), "");
    EXPECT_EQ(ConfigDataMgr::GetRandSectName(AttributeType::RefineRate), "");
    EXPECT_EQ(ConfigDataMgr::GetTagByAttrType(AttributeType::Def), std::vector<std::string>{"护体"});
    // The extra row of MoneyIncSpeed has two tags, yet none are found: this query searches the
    // vice rows alone.
    EXPECT_TRUE(ConfigDataMgr::GetTagByAttrType(AttributeType::MoneyIncSpeed).empty());
}

// A row fits when the level lies between MinLv and MaxLv with both ends included: Low to Middle
// takes Middle, and High to High takes High.
TEST_F(XinfaAffixQueriesTest, AffixRowsByEntryLevel) {
    Load(ConfigType::FirstAffixConfig, R"({"GongfaDatas": [{"Id": 1, "MinLv": "Low", "MaxLv": "Middle"},
                                                           {"Id": 2, "MinLv": "High", "MaxLv": "High"}]})");
    Load(ConfigType::SecondAffixConfig,
         R"({"GongfaDatas": [{"Id": 3, "MinLv": "Middle", "MaxLv": "Middle"}]})");
    auto first = ConfigDataMgr::GetFirstAffixConfig();
    EXPECT_EQ(ConfigDataMgr::GetRandXinfaData(first.get(), EntryLv::Middle)->Id, 1);
    EXPECT_EQ(ConfigDataMgr::GetRandXinfaData(first.get(), EntryLv::High)->Id, 2);
    EXPECT_EQ(ConfigDataMgr::GetRandXinfaData(nullptr, EntryLv::High), nullptr);
    std::set<int> ids;
    // The level drawn here is Middle, which row 1 of the first table and row 3 of the second both
    // fit, so each round has a row to read and both ids must turn up.
    for (int i = 0; i < kDraws; ++i) ids.insert(ConfigDataMgr::GetRandXinfaDataInAll(1, 1)->Id);
    EXPECT_EQ(ids, (std::set<int>{1, 3}));
    for (int i = 0; i < 50; ++i) {
        auto* high = ConfigDataMgr::GetRandXinfaDataInAll(2, 2);
        // High fits a row of the first table and none of the second, so a round may give null;
        // when a row comes, it must be row 2.
        if (high) {
            EXPECT_EQ(high->Id, 2);
        }
    }
}

// The weight 0 keeps the first Blue set from coming out, which makes the second one certain, with
// its qualities in the order written.
TEST_F(XinfaAffixQueriesTest, GongfaQualitiesLastWordsAndStandPoints) {
    Load(ConfigType::GongfaQuaConfig, R"({"Datas": [
        {"Quality": "Blue", "QuaWeightDatas": [{"Weight": 0, "BuffQualities": ["Low"]},
                                               {"Weight": 1, "BuffQualities": ["High", "Middle"]}]},
        {"Quality": "Red"}]})");
    Load(ConfigType::GongfaLastAffix, R"({"Name": ["掌"]})");
    Load(ConfigType::CampRatioConfig, R"({"camps": [{"Id": 1, "Description": "魔道", "Camp": "Evil",
        "AddEntry": [{"AttributeType": "Atk", "Value": 15}]}]})");
    auto* buffs = ConfigDataMgr::GetBuffQuaByQua(ItemQuality::Blue);
    ASSERT_NE(buffs, nullptr);
    EXPECT_EQ(*buffs, (std::vector<BuffQuality>{BuffQuality::High, BuffQuality::Middle}));
    // The result points into the loaded table and is not a copy, so callers must not keep it
    // beyond the life of that table.
    EXPECT_EQ(buffs, &ConfigDataMgr::GetGongfaQuaConfig()->Datas[0].QuaWeightDatas[1].BuffQualities);
    // Red has a row without weighted sets and White has no row; both give null.
    EXPECT_EQ(ConfigDataMgr::GetBuffQuaByQua(ItemQuality::Red), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetBuffQuaByQua(ItemQuality::White), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandGongfaLastAffix(), "掌");
    ASSERT_NE(ConfigDataMgr::GetCampRatioByStandPoint(StandPoint::Evil), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetCampRatioByStandPoint(StandPoint::Evil)->AddEntry.at(0).Value, 15);
    EXPECT_EQ(ConfigDataMgr::GetCampRatioDescBySP(StandPoint::Evil), "魔道");
    // No camp has the stand point Justice. The row query answers null, and the description query
    // turns that into an empty string.
    EXPECT_EQ(ConfigDataMgr::GetCampRatioByStandPoint(StandPoint::Justice), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetCampRatioDescBySP(StandPoint::Justice), "");
}

}  // namespace
}  // namespace config_tests
