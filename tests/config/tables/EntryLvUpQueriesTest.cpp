// The entry level-up queries over small tables: Atk has vice and main growth, Def only vice growth;
// templates 1 (MoneyIncSpeed), 2 (ExpIncSpeed) and 3 (Atk); pets grow Atk.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/EntryLvUpConfig.h"
#include "config/tables/ExtraEntryTemplateConfig.h"
#include "config/tables/PetEntryLvUpConfig.h"
#include "engine/core/Log.h"
#include "tests/config/tables/XinfaTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Checks how entry growth rows are found by attribute and how an extra template is picked at
// random, using small JSON tables that SetUp loads before each test. Misses are told apart by
// their logging: the vice, main and extra lookups return null and write a debug line, while the
// pet lookup returns null silently. The vice line is fixed text, whereas the main and extra lines
// come from a dictionary that a test fills with InstallText before the call. A LogCapture likewise
// has to exist before the lookups it watches.
class EntryLvUpQueriesTest : public XinfaTableTest {
protected:
    void SetUp() override {
        XinfaTableTest::SetUp();
        // Atk stands in both lists with different ranges, 1 to 2 and 5 to 6, and Def in the vice
        // list alone. A lookup that read the wrong list would therefore show up in its values or
        // by finding a row.
        Load(ConfigType::EntryLvUpConfig, R"({
            "EntryLvUpDatas": [
                {"AttrType": "Atk", "EntryLvDatas": [{"Quality": "White", "Min": 1, "Max": 2}]},
                {"AttrType": "Def", "EntryLvDatas": [{"Quality": "Blue", "Min": 3, "Max": 4, "IsPercent": true}]}],
            "MainEntryLvDatas": [
                {"AttrType": "Atk", "EntryLvDatas": [{"Quality": "White", "Min": 5, "Max": 6}]}]})");
        // Each template has its own attribute, so a result identifies its row both by Id and by
        // attribute.
        Load(ConfigType::ExtraEntryTemplateConfig, R"({"BaseItemList": [
            {"Id": 1, "Desc": "进账", "AttrType": "MoneyIncSpeed", "BaseMinValue": 1, "BaseMaxValue": 3,
             "IsPercent": true, "Ranges": [{"Min": 2, "IsPercent": true, "Lv": 3}]},
            {"Id": 2, "Desc": "修为", "AttrType": "ExpIncSpeed"},
            {"Id": 3, "Desc": "攻击", "AttrType": "Atk"}]})");
        Load(
            ConfigType::PetEntryLvUpConfig,
            R"({"EntryLvUpDatas": [{"AttrType": "Atk", "EntryLvDatas": [{"Quality": "Red", "Min": 7, "Max": 9}]}]})");
    }
};

TEST_F(EntryLvUpQueriesTest, LookupsByAttributeFindTheirRowsWithoutLogging) {
    engine::LogCapture log;
    auto* vice = ConfigDataMgr::GetEntryLvDataByType(AttributeType::Def);
    ASSERT_NE(vice, nullptr);
    EXPECT_EQ(vice->EntryLvDatas.at(0).Quality, ItemQuality::Blue);
    EXPECT_TRUE(vice->EntryLvDatas.at(0).IsPercent);
    auto* main = ConfigDataMgr::GetMainEntryLvDataByType(AttributeType::Atk);
    ASSERT_NE(main, nullptr);
    // A Min of 5 proves the row came from the main list, as the vice row for Atk starts at 1.
    EXPECT_EQ(main->EntryLvDatas.at(0).Min, 5);
    auto extra = ConfigDataMgr::GetExtraEntryLvDataByType(AttributeType::ExpIncSpeed);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Id, 2);
    auto* pet = ConfigDataMgr::GetPetEntryLvUpData(AttributeType::Atk);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->EntryLvDatas.at(0).Max, 9);
    // The dump covers the four lookups together, so a line from any of them would fail here.
    EXPECT_EQ(log.Dump(), "");
}

TEST_F(EntryLvUpQueriesTest, MissingViceRowLogsTheFixedLineOncePerCall) {
    engine::LogCapture log;
    EXPECT_EQ(ConfigDataMgr::GetEntryLvDataByType(AttributeType::HpLimit), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetEntryLvDataByType(AttributeType::HpLimit), nullptr);
    // Two identical misses must give two lines, so repeats aren't suppressed. The attribute's name
    // is part of the text.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "<color=#FF0000>请检查HpLimit的进阶数据</color>"), 2)
        << log.Dump();
}

TEST_F(EntryLvUpQueriesTest, MainLookupReadsOnlyMainRows) {
    // The placeholder {0} takes the attribute's name and the color tag is put around the finished
    // text, so the dictionary entry holds neither.
    InstallText("[ConfigDataMgr.8ff130fc3986a5bbc7ad20a0db9d32f8]", "{0}缺少主词条进阶数据");
    engine::LogCapture log;
    // Def does have a vice row, so null also shows that the main lookup doesn't fall back on the
    // vice list.
    EXPECT_EQ(ConfigDataMgr::GetMainEntryLvDataByType(AttributeType::Def), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>Def缺少主词条进阶数据</color>"))
        << log.Dump();
}

TEST_F(EntryLvUpQueriesTest, MissingExtraTemplateLogsItsLocalizedLine) {
    InstallText("[ConfigDataMgr.44b59da9c1e2a529a816b0da7e55df47]", "{0}缺少额外词条模板");
    engine::LogCapture log;
    // Def has growth data but no extra template. The line uses a dictionary key of its own,
    // different from the main lookup's.
    EXPECT_EQ(ConfigDataMgr::GetExtraEntryLvDataByType(AttributeType::Def), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>Def缺少额外词条模板</color>"))
        << log.Dump();
}

TEST_F(EntryLvUpQueriesTest, MissingMainRowWithoutDictionaryShowsTheMissingKey) {
    engine::LogCapture log;
    EXPECT_EQ(ConfigDataMgr::GetMainEntryLvDataByType(AttributeType::Def), nullptr);
    // With no entry installed, the key itself is shown after <NoKey>, still inside the color tag.
    // There is no placeholder to fill, so the line doesn't say which attribute was missing.
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Debug,
                     "<color=#FF0000><NoKey>[ConfigDataMgr.8ff130fc3986a5bbc7ad20a0db9d32f8]</color>"))
        << log.Dump();
}

TEST_F(EntryLvUpQueriesTest, PetLookupIsSilentWhenNothingMatches) {
    engine::LogCapture log;
    // The pet table holds Atk alone. Since this miss leaves no trace in the log, null is the
    // caller's only sign of it.
    EXPECT_EQ(ConfigDataMgr::GetPetEntryLvUpData(AttributeType::Def), nullptr);
    EXPECT_EQ(log.Dump(), "");
}

TEST_F(EntryLvUpQueriesTest, TemplatesById) {
    ASSERT_NE(ConfigDataMgr::GetExtraEntryById(1), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetExtraEntryById(1)->Ranges.at(0).Lv, 3);
    // Id 4 lies just past the last template and gives null.
    EXPECT_EQ(ConfigDataMgr::GetExtraEntryById(4), nullptr);
}

TEST_F(EntryLvUpQueriesTest, RandomTemplatePassesOverTheGivenAttributes) {
    std::vector<AttributeType> all{AttributeType::MoneyIncSpeed, AttributeType::ExpIncSpeed,
                                   AttributeType::Atk};
    // The list names attributes to leave out. With all three templates excluded there is nothing
    // to draw, and the result is null.
    EXPECT_EQ(ConfigDataMgr::GetRandExtraEntryLvData(&all), nullptr);

    // Leaving out the attributes of templates 1 and 3 makes 2 the only candidate, so each of the
    // 50 draws must return it.
    std::vector<AttributeType> some{AttributeType::MoneyIncSpeed, AttributeType::Atk};
    for (int i = 0; i < 50; ++i) {
        auto picked = ConfigDataMgr::GetRandExtraEntryLvData(&some);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->Id, 2);
    }

    std::set<int> seenWithNone, seenWithEmpty;
    std::vector<AttributeType> none;
    for (int i = 0; i < 200; ++i) {
        // A null pointer and an empty list both mean that nothing is excluded. Candidates then
        // exist on each draw, so the result can be dereferenced directly.
        seenWithNone.insert(ConfigDataMgr::GetRandExtraEntryLvData(nullptr)->Id);
        seenWithEmpty.insert(ConfigDataMgr::GetRandExtraEntryLvData(&none)->Id);
    }
    // All three ids must appear for both forms, and 200 draws make a chance miss negligible if the
    // templates are equally likely.
    EXPECT_EQ(seenWithNone, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(seenWithEmpty, (std::set<int>{1, 2, 3}));
}

}  // namespace
}  // namespace config_tests
