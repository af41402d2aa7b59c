// The checks of the cultivation-art and entry level-up tables, and the game's own rows of them in both
// text sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/CampRatioConfig.h"
#include "config/tables/EntryLvUpConfig.h"
#include "config/tables/ExtraEntryConfig.h"
#include "config/tables/ExtraEntryTemplateConfig.h"
#include "config/tables/FullXinfaData.h"
#include "config/tables/LastAffixConfig.h"
#include "config/tables/LearnXFQuaConfig.h"
#include "config/tables/PetEntryLvUpConfig.h"
#include "config/tables/TagConfig.h"
#include "config/tables/XinfaAffixConfig.h"
#include "config/tables/XinfaDescConfig.h"
#include "config/tables/XinfaRateConfig.h"
#include "config/tables/XinfaTemplateConfig.h"
#include "config/tables/XinfaUpgradeConfig.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/XinfaTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// One load and its verdict: `json` is checked as the content of `table`, and `expected` holds
// every problem in the order it is reported. An empty list means the content must pass without a
// problem.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

// Adds the case parameter to the table fixture, so that each CheckCase below runs as a test of its
// own with freshly set up tables.
class XinfaTableCheckTest : public XinfaTableTest, public ::testing::WithParamInterface<CheckCase> {};

// The whole problem list is compared, so a missing, additional, reordered or reworded problem
// fails the case. `what` only labels the failure.
TEST_P(XinfaTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// Rows of every quality but `without`, each made by `row` from the quality name.
template <typename Row>
std::string EveryQuality(const std::string& without, Row&& row) {
    // Comma-separated objects without the surrounding brackets, which the callers add. A name that
    // matches none of the five qualities leaves nothing out.
    std::string rows;
    // The order White to Red is also the order in which the checks report missing qualities, as
    // the description case below shows.
    for (const char* q : {"White", "Blue", "Purple", "Orange", "Red"})
        if (without != q) rows += std::string(rows.empty() ? "" : ",") + row(std::string(q));
    // The comma goes in front of a row and only when one is already there, so leaving out White
    // still gives valid JSON that starts with the Blue row.
    return rows;
}

// An advance-cost table whose rows carry nothing but their Quality, which is enough for a check
// that asks whether each quality has a row. Upgrades("Orange") gives White, Blue, Purple and Red,
// and so exactly one problem.
std::string Upgrades(const std::string& without) {
    return R"({"BaseItemList": [)" +
           EveryQuality(without, [](const std::string& q) { return R"({"Quality": ")" + q + R"("})"; }) +
           "]}";
}

// One attribute row with a growth row for each quality but `without`. The vice list EntryLvUpDatas
// and the main list MainEntryLvDatas take the same shape, so the cases below use it for both.
// Growth("Atk", "Red") stops at Orange and must be reported for Red.
std::string Growth(const std::string& attr, const std::string& without) {
    return R"({"AttrType": ")" + attr + R"(", "EntryLvDatas": [)" +
           EveryQuality(without,
                        [](const std::string& q) { return R"({"Quality": ")" + q + R"(", "Max": 1})"; }) +
           "]}";
}

// Expected problems read as table, place, reason. Indices count from 0, and a duplicate is
// reported at the later row with a pointer to the first: Ids 1, 2, 1 give a problem at Datas[2]
// that names Datas[0]. Chance bands must not fall, so 0.3 followed by 0.1 is reported at index 1.
// A new case needs the full list of problems its JSON causes, not only the one it is about.
INSTANTIATE_TEST_SUITE_P(
    Tables, XinfaTableCheckTest,
    ::testing::Values(
        CheckCase{"quality weights",
                  ConfigType::XinfaRateConfig,
                  R"({"Datas": [{"Quality": "Red", "Rate": 1}]})",
                  {}},
        CheckCase{"no quality weight",
                  ConfigType::XinfaRateConfig,
                  R"({"Datas": []})",
                  {"XinfaRateConfig: Datas: no quality weight"}},
        CheckCase{"no template",
                  ConfigType::XinfaTemplateConfig,
                  R"({"Datas": []})",
                  {"XinfaTemplateConfig: Datas: no template"}},
        CheckCase{"two templates share an id",
                  ConfigType::XinfaTemplateConfig,
                  R"({"Datas": [{"Id": 1}, {"Id": 2}, {"Id": 1}]})",
                  {"XinfaTemplateConfig: Datas[2].Id: 1 is already the Id of Datas[0]"}},
        CheckCase{"two learning rows of one level",
                  ConfigType::LearnXFQuaConfig,
                  R"({"BaseItemList": [{"Lv": 0}, {"Lv": 0}]})",
                  {"LearnXFQuaConfig: BaseItemList[1].Lv: 0 is already the Lv of BaseItemList[0]"}},
        CheckCase{
            "chance bands that fall",
            ConfigType::LearnXFQuaConfig,
            R"({"BaseItemList": [], "RateNameDatas": [{"Name": "a", "Rate": 0.3}, {"Name": "b", "Rate": 0.1}]})",
            {"LearnXFQuaConfig: RateNameDatas[1].Rate: lower than the band before it"}},
        CheckCase{"every advance cost", ConfigType::XinfaUpgradeConfig, Upgrades(""), {}},
        CheckCase{"a quality without advance cost",
                  ConfigType::XinfaUpgradeConfig,
                  Upgrades("Orange"),
                  {"XinfaUpgradeConfig: BaseItemList: no advance cost of Quality Orange"}},
        CheckCase{"a quality without description",
                  ConfigType::XinfaDescConfig,
                  R"({"DescData": [{"Quality": "White", "Desc": "x"}]})",
                  {"XinfaDescConfig: DescData: no description of Quality Blue",
                   "XinfaDescConfig: DescData: no description of Quality Purple",
                   "XinfaDescConfig: DescData: no description of Quality Orange",
                   "XinfaDescConfig: DescData: no description of Quality Red"}},
        CheckCase{"entry growth of every quality",
                  ConfigType::EntryLvUpConfig,
                  R"({"EntryLvUpDatas": [)" + Growth("Atk", "") + R"(], "MainEntryLvDatas": [)" +
                      Growth("Atk", "") + "]}",
                  {}},
        CheckCase{
            "main growth without a quality, vice growth twice for one attribute",
            ConfigType::EntryLvUpConfig,
            R"({"EntryLvUpDatas": [)" + Growth("Def", "") + "," + Growth("Def", "") +
                R"(], "MainEntryLvDatas": [)" + Growth("Atk", "Red") + "]}",
            {"EntryLvUpConfig: EntryLvUpDatas[1].AttrType: Def is already the AttrType of EntryLvUpDatas[0]",
             "EntryLvUpConfig: MainEntryLvDatas[0].EntryLvDatas: no growth of Quality Red"}},
        CheckCase{"two pet rows of one attribute",
                  ConfigType::PetEntryLvUpConfig,
                  R"({"EntryLvUpDatas": [{"AttrType": "Atk"}, {"AttrType": "Atk"}]})",
                  {"PetEntryLvUpConfig: EntryLvUpDatas[1].AttrType: Atk is already the AttrType of "
                   "EntryLvUpDatas[0]"}},
        CheckCase{"two extra templates share an id",
                  ConfigType::ExtraEntryTemplateConfig,
                  R"({"BaseItemList": [{"Id": 4, "AttrType": "Atk"}, {"Id": 4, "AttrType": "Def"}]})",
                  {"ExtraEntryTemplateConfig: BaseItemList[1].Id: 4 is already the Id of BaseItemList[0]"}},
        CheckCase{"no last affix",
                  ConfigType::LastAffixConfig,
                  R"({"LastAffixDatas": []})",
                  {"LastAffixConfig: LastAffixDatas: no last affix"}},
        CheckCase{"a last affix without value range",
                  ConfigType::LastAffixConfig,
                  R"({"LastAffixDatas": [{"Name": "诀", "AttrType": "Atk"}]})",
                  {"LastAffixConfig: LastAffixDatas[0].Affixs: no value range"}},
        CheckCase{"vice attributes without rows or affixes",
                  ConfigType::XinfaAffixConfig,
                  R"({"ViceAttrs": ["Atk", "Def", "HpLimit"], "EntryDatas": [{"AttrType": "Def"},
                      {"AttrType": "HpLimit", "AffixDatas": [{"Names": ["长春"]}]}]})",
                  {"XinfaAffixConfig: ViceAttrs: Atk has no row in EntryDatas",
                   "XinfaAffixConfig: EntryDatas: the row of Def has no affix"}},
        CheckCase{"a stand point without row",
                  ConfigType::CampRatioConfig,
                  R"({"camps": [{"Id": 1, "Camp": "Justice"}, {"Id": 2, "Camp": "Evil"}]})",
                  {"CampRatioConfig: camps: no row of Camp Normal"}}));

// The sets as the game loads them, with every table of the game's schema that has its file.
class RealXinfaTablesTest : public XinfaTableTest, public ::testing::WithParamInterface<const char*> {};

// Goes through the tables by the same queries the game uses, so a set fails here when a table is
// missing, is empty or lacks a row for a level or quality.
TEST_P(RealXinfaTablesTest, LoadWithoutErrorsAndHoldWhatTheGameReliesOn) {
    // An expectation rather than an assertion: after a failed load the checks below still run and
    // show which table is affected.
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    // The tables are asserted before they are dereferenced, since a null one would otherwise crash
    // the run instead of failing the test.
    ASSERT_NE(ConfigDataMgr::GetXinfaRateConfig(), nullptr);
    EXPECT_FALSE(ConfigDataMgr::GetXinfaRateConfig()->Datas.empty());
    ASSERT_NE(ConfigDataMgr::GetXinfaTemplateConfig(), nullptr);
    EXPECT_FALSE(ConfigDataMgr::GetXinfaTemplateConfig()->Datas.empty());
    ASSERT_NE(ConfigDataMgr::GetTagConfig(), nullptr);
    EXPECT_FALSE(ConfigDataMgr::GetTagConfig()->Tags.empty());
    // The query never gives less than 1, whatever the table says, so only a value above 1 shows
    // that the set really has a highest level of its own.
    EXPECT_GT(ConfigDataMgr::GetXinfaMaxUpgradeLv(), 1);
    // Every practice level the player can stand at learns arts of its own weights.
    for (int lv = 0; lv < ConfigDataMgr::GetPracticeLvNameCount(); ++lv)
        EXPECT_FALSE(ConfigDataMgr::GetQualityRateDicByLv(lv).empty()) << "level " << lv;
    // Walks the numeric values from 0 to Red. The loop covers all qualities only as long as their
    // values are consecutive and Red is the highest.
    for (int q = 0; q <= static_cast<int>(ItemQuality::Red); ++q) {
        auto quality = static_cast<ItemQuality>(q);
        EXPECT_NE(ConfigDataMgr::GetXinfaUpgradeDataByQua(quality), nullptr) << q;
        // A quality without a row gives an empty description, so this catches a missing row as
        // well as an empty text.
        EXPECT_FALSE(ConfigDataMgr::GetXinfaDescByQuality(quality).empty()) << q;
    }
    // Each attribute that grows as a vice entry grows as a main entry too, and has an extra template
    // where it can be an extra entry.
    auto growth = ConfigDataMgr::GetEntryLvUpConfig();
    ASSERT_NE(growth, nullptr);
    // Equal counts and the lookup below together make both lists cover the same attributes. Vice
    // rows may not repeat an attribute, so when each of them is found among equally many main
    // rows, no main row is left over without a vice partner.
    EXPECT_EQ(growth->EntryLvUpDatas.size(), growth->MainEntryLvDatas.size());
    for (const auto& row : growth->EntryLvUpDatas)
        EXPECT_NE(ConfigDataMgr::GetMainEntryLvDataByType(row.AttrType), nullptr);
    // Extra entries and pets grow by tables of their own, apart from the vice and main lists
    // above.
    ASSERT_NE(ConfigDataMgr::GetExtraEntryLvUpConfig(), nullptr);
    EXPECT_FALSE(ConfigDataMgr::GetExtraEntryLvUpConfig()->BaseItemList.empty());
    ASSERT_NE(ConfigDataMgr::GetPetEntryLvUpConfig(), nullptr);
    EXPECT_NE(ConfigDataMgr::GetPetEntryLvUpData(AttributeType::Atk), nullptr);
}

// Every attribute an art's main, vice or extra entry can take has its entry row with affixes and its
// growth row, so that generation and every advance find what they look up.
TEST_P(RealXinfaTablesTest, EveryEntryAttributeHasItsRows) {
    // Asserted here, unlike in the test above: everything that follows looks up rows, and a failed
    // load would only add failures that hide the first one.
    ASSERT_TRUE(LoadFolder(ContentSet(GetParam())));
    auto affixes = ConfigDataMgr::GetXinfaAffixConfig();
    ASSERT_NE(affixes, nullptr);
    // The attributes come from the table's own list, so an attribute added to ViceAttrs is covered
    // without a change here.
    for (AttributeType attr : affixes->ViceAttrs) {
        // The flag goes with the list being walked: true for the vice attributes here, false for
        // the extra attributes below.
        auto row = ConfigDataMgr::GetXFDataByType(attr, true);
        // Stops at the first attribute without a row, because the next line reads through the
        // pointer. The number in the message is the attribute's enum value.
        ASSERT_NE(row, nullptr) << static_cast<int>(attr);
        EXPECT_FALSE(row->AffixDatas.empty()) << static_cast<int>(attr);
        EXPECT_NE(ConfigDataMgr::GetEntryLvDataByType(attr), nullptr) << static_cast<int>(attr);
    }
    // The same demands for the extra attributes, but their growth is looked up in the extra table,
    // so a vice growth row of the same attribute does not help here.
    for (AttributeType attr : affixes->ExtraAttrs) {
        auto row = ConfigDataMgr::GetXFDataByType(attr, false);
        ASSERT_NE(row, nullptr) << static_cast<int>(attr);
        EXPECT_FALSE(row->AffixDatas.empty()) << static_cast<int>(attr);
        EXPECT_NE(ConfigDataMgr::GetExtraEntryLvDataByType(attr), nullptr) << static_cast<int>(attr);
    }
    auto last = ConfigDataMgr::GetLastAffixConfig();
    ASSERT_NE(last, nullptr);
    ASSERT_FALSE(last->LastAffixDatas.empty());
    // The attribute of a last affix is looked up in the main growth list, so an affix with an
    // attribute that only grows as a vice or extra entry fails.
    for (const auto& affix : last->LastAffixDatas) {
        EXPECT_NE(ConfigDataMgr::GetMainEntryLvDataByType(affix.AttrType), nullptr) << affix.Name;
        // The table check refuses only an affix with no value range at all; that there are exactly
        // five is held here alone.
        EXPECT_EQ(affix.Affixs.size(), 5u) << affix.Name;
    }
    // The stand points are listed by hand, so a new one has to be added here as well. Each needs a
    // row, a description and at least one added entry.
    for (StandPoint sp : {StandPoint::Justice, StandPoint::Normal, StandPoint::Evil}) {
        ASSERT_NE(ConfigDataMgr::GetCampRatioByStandPoint(sp), nullptr);
        EXPECT_FALSE(ConfigDataMgr::GetCampRatioDescBySP(sp).empty());
        EXPECT_FALSE(ConfigDataMgr::GetCampRatioByStandPoint(sp)->AddEntry.empty());
    }
    // Puts the tables together: a whole art is made for each quality, which goes through names,
    // entries and growth in one go.
    for (int q = 0; q <= static_cast<int>(ItemQuality::Red); ++q) {
        auto full = ConfigDataMgr::GetRandFullXinfaData(static_cast<ItemQuality>(q));
        EXPECT_FALSE(full.Name.empty()) << q;
        // An art without entries of a kind passes, since the loops only look at entries that are
        // there. Each of those must have a value above zero.
        for (const auto& entry : full.ViceEntryDatas) EXPECT_GT(entry.Value, 0) << q;
        for (const auto& entry : full.ExtraEntryDatas) EXPECT_GT(entry.Value, 0) << q;
        EXPECT_NE(ConfigDataMgr::GetBuffQuaByQua(static_cast<ItemQuality>(q)), nullptr) << q;
    }
    EXPECT_NE(ConfigDataMgr::GetFirstAffixConfig(), nullptr);
    EXPECT_NE(ConfigDataMgr::GetSecondAffixConfig(), nullptr);
    EXPECT_FALSE(ConfigDataMgr::GetRandGongfaLastAffix().empty());
}

// The parameter is the name of a content set, so both tests of the suite run once for each of the
// two sets.
INSTANTIATE_TEST_SUITE_P(Sets, RealXinfaTablesTest, ::testing::Values("config", "config-foreign"));

// Both sets hold the same rows; only the texts differ.
TEST_F(XinfaTableTest, TraditionalSetHoldsTheSameRowsAsTheSimplifiedOne) {
    // Loads one set and hands back its description and extra growth tables. The first pair is
    // still read after the second set has been loaded, so what the getters return has to keep the
    // earlier tables alive.
    auto loadSet = [](const char* set) {
        LoadGroupOf(set);
        return std::make_pair(ConfigDataMgr::GetXinfaDescConfig(), ConfigDataMgr::GetExtraEntryLvUpConfig());
    };
    auto [simplifiedDesc, simplifiedExtra] = loadSet("config");
    auto [traditionalDesc, traditionalExtra] = loadSet("config-foreign");
    // Checks all four handles at once, because everything below reads through them.
    ASSERT_TRUE(simplifiedDesc && traditionalDesc && simplifiedExtra && traditionalExtra);
    // The loop indexes both lists with one counter, so unequal sizes must end the test before it.
    // Rows are compared by position: the same rows in another order fail.
    ASSERT_EQ(simplifiedDesc->DescData.size(), traditionalDesc->DescData.size());
    for (std::size_t i = 0; i < simplifiedDesc->DescData.size(); ++i) {
        EXPECT_EQ(simplifiedDesc->DescData[i].Quality, traditionalDesc->DescData[i].Quality);
        // Each description must differ between the sets, which catches a text that was copied but
        // not converted. A text whose characters are the same in both scripts would fail too and
        // could not be used here.
        EXPECT_NE(simplifiedDesc->DescData[i].Desc, traditionalDesc->DescData[i].Desc) << "converted";
    }
    ASSERT_EQ(simplifiedExtra->BaseItemList.size(), traditionalExtra->BaseItemList.size());
    for (std::size_t i = 0; i < simplifiedExtra->BaseItemList.size(); ++i) {
        // Id and attribute carry no text, so they must be equal in both sets.
        EXPECT_EQ(simplifiedExtra->BaseItemList[i]->Id, traditionalExtra->BaseItemList[i]->Id);
        EXPECT_EQ(simplifiedExtra->BaseItemList[i]->AttrType, traditionalExtra->BaseItemList[i]->AttrType);
    }
}

}  // namespace
}  // namespace config_tests
