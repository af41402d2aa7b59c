// The sect facility and sect event queries over small tables of their own. The mission hall's grades 1,
// 2 and 3 reserve 1, 2 and 5 missions (grade 1 also adds members); the treasure pavilion's grade 1 sells
// three herbs and one box, its grade 2 has no goods at all.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/ShopItemPart.h"
#include "config/tables/FacilityGradeConfig.h"
#include "config/tables/SectEventConfig.h"
#include "config/tables/SectFacilityConfig.h"
#include "engine/core/Log.h"
#include "tests/config/tables/SectTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Enough draws that an outcome which can occur is practically sure to be seen. With two equally
// likely outcomes, the chance that one stays unseen is 2 to the power of -299.
constexpr int kDraws = 300;

// The hall's grades stand in the order 2, 1, 3, so a lookup by position instead of by Level would
// return the wrong one. The second hall row has no grades and must be ignored. SectHall and
// SectSecretArea have no row, which the tests of missing facilities need, so don't add them here.
constexpr const char* kFacilities = R"({"BaseItemList": [
    {"Type": "SectMissionHall", "Title": "任务堂", "GradeConfigs": [
        {"Level": 2, "Description": "二级", "GradeEffect": [{"Type": "AddSectMissionReserve", "Value": 2}]},
        {"Level": 1, "Description": "一级", "GradeEffect": [
            {"Type": "AddSectMissionReserve", "Value": 1}, {"Type": "AddMemberCount", "Value": 10}]},
        {"Level": 3, "Description": "三级", "GradeEffect": [{"Type": "AddSectMissionReserve", "Value": 5}]}]},
    {"Type": "SectTreasurePavilion", "Title": "藏宝阁", "GradeConfigs": [
        {"Level": 1, "Description": "寻常珍宝", "GradeEffect": [{"Type": "CanExchangePrecious", "TreasureConfig":
            {"Datas": [{"Parts": [{"ShopItemType": "Herb", "Count": 3}, {"ShopItemType": "Box"},
                                  {"ShopItemType": "Herb", "Count": 9}]},
                       {"Parts": [{"ShopItemType": "Equip", "Count": 4}]}]}}]},
        {"Level": 2, "Description": "空", "GradeEffect": [{"Type": "CanExchangePrecious"}]},
        {"Level": 3, "Description": "无效果", "GradeEffect": []}]},
    {"Type": "SectMissionHall", "Title": "第二个任务堂", "GradeConfigs": []}]})";

class SectFacilityQueriesTest : public SectTableTest {
protected:
    // The override hides the fixture's own SetUp, so that one has to be called by hand, and before
    // the table is loaded.
    void SetUp() override {
        SectTableTest::SetUp();
        Load(ConfigType::SectFacilityConfig, kFacilities);
    }
};

TEST_F(SectFacilityQueriesTest, FacilityOfATypeIsTheFirstRowOfIt) {
    auto hall = ConfigDataMgr::GetSectFacilityConfigByType(SectFacilityType::SectMissionHall);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->Title, "任务堂");
    // With the table loaded, a type without a row gives null. Without the table the same query
    // throws, as a later test shows.
    EXPECT_EQ(ConfigDataMgr::GetSectFacilityConfigByType(SectFacilityType::SectHall), nullptr);
    // Both mission hall rows count, so two types give three rows.
    EXPECT_EQ(ConfigDataMgr::GetSectFacilityCount(), 3);
}

TEST_F(SectFacilityQueriesTest, GradesAreFoundByLevel) {
    EXPECT_EQ(ConfigDataMgr::GetSectFacilityLevelDesc(SectFacilityType::SectMissionHall, 1), "一级");
    auto* grade = ConfigDataMgr::GetLevelConfigByIdAndAimLevel(SectFacilityType::SectMissionHall, 3);
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->Description, "三级");
    // A missing grade is null here, but the description query below has nothing to return for it
    // and throws.
    EXPECT_EQ(ConfigDataMgr::GetLevelConfigByIdAndAimLevel(SectFacilityType::SectMissionHall, 4), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetSectFacilityLevelDesc(SectFacilityType::SectMissionHall, 4),
                 ConfigQueryError);
    // A facility the table lacks fails every query that needs it.
    EXPECT_THROW(ConfigDataMgr::GetSectFacilityLevelDesc(SectFacilityType::SectSecretArea, 1),
                 ConfigQueryError);
    // Null stands only for a missing grade. When the facility itself has no row, this query throws
    // too.
    EXPECT_THROW(ConfigDataMgr::GetLevelConfigByIdAndAimLevel(SectFacilityType::SectHall, 1),
                 ConfigQueryError);
}

// The base is 2, and each grade whose Level is below the given level adds its reserve. Level 3
// gives 2 + 1 + 2 = 5 and level 4 gives 2 + 1 + 2 + 5 = 10. Levels 0 and 1 have no grade below
// them and stay at 2, and level 9 finds no further grade to add. The AddMemberCount effect of
// grade 1, with its value of 10, must not enter the sum.
TEST_F(SectFacilityQueriesTest, MissionsADayCountTheReservesOfTheGradesBelowTheHallsLevel) {
    const std::vector<std::pair<int, int>> cases = {{0, 2}, {1, 2}, {2, 3}, {3, 5}, {4, 10}, {9, 10}};
    for (const auto& [lv, expected] : cases)
        EXPECT_EQ(ConfigDataMgr::GetSectMissionCountByScretLv(lv), expected) << lv;
}

TEST_F(SectTableTest, MissionHallWithoutGradesAllowsTwoAndAMissingHallFails) {
    Load(ConfigType::SectFacilityConfig, R"({"BaseItemList": [{"Type": "SectMissionHall"}]})");
    // A hall without grades still allows the base number, whatever the level.
    EXPECT_EQ(ConfigDataMgr::GetSectMissionCountByScretLv(3), 2);
    Reload(ConfigType::SectFacilityConfig, R"({"BaseItemList": [{"Type": "SectHall"}]})");
    // Now the table has a row, but not of the mission hall, and the query throws instead of
    // falling back to the base number.
    EXPECT_THROW(ConfigDataMgr::GetSectMissionCountByScretLv(3), ConfigQueryError);
    // With the store emptied, the plain table getter answers null while the queries that read rows
    // throw. Callers can test the getter but must be ready for the exception from the others.
    ConfigStore::Clear();
    EXPECT_EQ(ConfigDataMgr::GetSectFacilityConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetSectFacilityCount(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSectFacilityConfigByType(SectFacilityType::SectHall), ConfigQueryError);
}

TEST_F(SectFacilityQueriesTest, PavilionGoodsAreTheFirstOfferOfTheTypeInTheFirstEntry) {
    auto* goods = ConfigDataMgr::GetTreasurePavilionItemByLv(1);
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->Datas.size(), 2u);
    auto* herb = ConfigDataMgr::GetTreasureItemByType(ItemType::Herb, 1);
    ASSERT_NE(herb, nullptr);
    // Comparing addresses shows that the result points into the loaded table and is not a copy, so
    // it must not outlive the table.
    EXPECT_EQ(herb, &goods->Datas[0].Parts[0]);
    // The first herb offer has a count of 3. The later one of 9 is neither preferred nor added,
    // which would give 9 or 12.
    EXPECT_EQ(ConfigDataMgr::GetSectTreasureItemCountByType(ItemType::Herb, 1), 3);
    EXPECT_EQ(ConfigDataMgr::GetSectTreasureItemCountByType(ItemType::Box, 1), 1) << "the default count";
}

// The installed text has the place {0}, which takes the display name of the item type. The
// finished line is wrapped in a red colour tag and written at debug level.
TEST_F(SectFacilityQueriesTest, MissingOfferWritesOneRedLineWhileTheCountIsSilent) {
    InstallText("[ConfigDataMgr.Sect.e8b3baafbd7977e7d34703a1b7188014]", "藏宝阁没有{0}");
    Corvane::Framework::Runtime::CoreMain::Loc->AddRawString(
        "[ItemEnum.GetName.f61580b4cd3f60474a4c743e2dbe8d70]", "装备");
    // The capture starts after the texts are installed, so whatever installing them might write
    // cannot disturb the line counts below.
    engine::LogCapture log;
    // The equipment stands only in the second entry, which is never read.
    EXPECT_EQ(ConfigDataMgr::GetTreasureItemByType(ItemType::Equip, 1), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>藏宝阁没有装备</color>")) << log.Dump();
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
    log.Clear();
    // Types without a display name leave the name empty.
    EXPECT_EQ(ConfigDataMgr::GetTreasureItemByType(ItemType::Fish, 2), nullptr);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#FF0000>藏宝阁没有</color>")) << log.Dump();
    log.Clear();
    // The log was cleared just before, so the empty capture at the end proves that neither of
    // these two counts wrote a line.
    EXPECT_EQ(ConfigDataMgr::GetSectTreasureItemCountByType(ItemType::Equip, 1), 0);
    EXPECT_EQ(ConfigDataMgr::GetSectTreasureItemCountByType(ItemType::Herb, 2), 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(SectFacilityQueriesTest, PavilionGradeWithoutGoodsFails) {
    EXPECT_THROW(ConfigDataMgr::GetTreasurePavilionItemByLv(3), ConfigQueryError)
        << "a grade without effects";
    EXPECT_THROW(ConfigDataMgr::GetTreasurePavilionItemByLv(4), ConfigQueryError) << "no such grade";
    // The offer query passes the failure of a missing grade on to its caller, so null means only
    // that the grade exists but doesn't offer the type.
    EXPECT_THROW(ConfigDataMgr::GetTreasureItemByType(ItemType::Herb, 4), ConfigQueryError);
}

// Row 50 stands first and is the one that draws must skip. Event 7 is at index 1 and is the only
// row with an effect, and the lookup test relies on both.
constexpr const char* kEvents = R"({"BaseItemList": [
    {"Id": 50, "State": "晋升在即"}, {"Id": 7, "State": "天降异象", "SectEffects": [
        {"Type": "ValueChangedByTime", "Value": 5, "IsPercent": true, "DurationYears": 3}]},
    {"Id": 8, "State": "瘟疫"}, {"Id": 9, "State": "平淡"}]})";

// The argument is an id to leave out of the draw. The value -1 matches no row, so only 50 is
// missing from the result, and passing 50 changes nothing because it is excluded anyway.
TEST_F(SectTableTest, RandomSectEventIsNeverThePromotionNorTheDeletedOne) {
    Load(ConfigType::SectEventConfig, kEvents);
    std::set<int> any;
    std::set<int> without7;
    std::set<int> without50;
    for (int i = 0; i < kDraws; ++i) {
        any.insert(ConfigDataMgr::GetRandomSectEventId(-1));
        without7.insert(ConfigDataMgr::GetRandomSectEventId(7));
        without50.insert(ConfigDataMgr::GetRandomSectEventId(50));
    }
    // Comparing sets checks both directions: no forbidden id was drawn, and each permitted one
    // came up at least once.
    EXPECT_EQ(any, (std::set<int>{7, 8, 9}));
    EXPECT_EQ(without7, (std::set<int>{8, 9}));
    EXPECT_EQ(without50, (std::set<int>{7, 8, 9}));
}

TEST_F(SectTableTest, SectEventLookups) {
    Load(ConfigType::SectEventConfig, kEvents);
    EXPECT_EQ(ConfigDataMgr::GetSectEventConfigCount(), 4);
    auto event = ConfigDataMgr::GetSectEventConfigById(7);
    ASSERT_NE(event, nullptr);
    // The lookup returns the very row held by the table, not an equal copy.
    EXPECT_EQ(event, ConfigDataMgr::GetSectEventConfig()->BaseItemList[1]);
    ASSERT_EQ(event->SectEffects.size(), 1u);
    EXPECT_EQ(event->SectEffects[0].Type, SectEventEffectType::ValueChangedByTime);
    EXPECT_EQ(event->SectEffects[0].DurationYears, 3);
    EXPECT_EQ(ConfigDataMgr::GetSectEventConfigById(1), nullptr);
}

TEST_F(SectTableTest, OnlyThePromotionEventLeavesNothingToDraw) {
    Load(ConfigType::SectEventConfig, R"({"BaseItemList": [{"Id": 50}]})");
    // Running out of candidates is no error and gives 0, so 0 can't serve as the id of a real
    // event.
    EXPECT_EQ(ConfigDataMgr::GetRandomSectEventId(-1), 0);
    Reload(ConfigType::SectEventConfig, R"({"BaseItemList": [{"Id": 50}, {"Id": 3}]})");
    // Here two exclusions work together: 50 is never drawn and 3 is the id passed in, which leaves
    // nothing.
    EXPECT_EQ(ConfigDataMgr::GetRandomSectEventId(3), 0);
    ConfigStore::Clear();
    EXPECT_EQ(ConfigDataMgr::GetSectEventConfig(), nullptr);
    // A missing table is an error, unlike a table in which nothing is left to draw.
    EXPECT_THROW(ConfigDataMgr::GetRandomSectEventId(-1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetSectEventConfigCount(), ConfigQueryError);
}

}  // namespace
}  // namespace config_tests
