// The equipment queries on small tables of their own, and the game's own equipment rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/tables/EquipConfig.h"
#include "config/tables/EquipTables.h"
#include "tests/config/tables/TableGroupTest.h"

namespace config_tests {
namespace {

using namespace Halvoran::Config;
using Halvoran::ConfigDataMgr;

// Fixture that binds the shared table-group fixture to the function registering the equipment
// tables. Tests load rows with Load and steer the unlock state through context.unlockEquip.
class EquipQueriesTest : public TableGroupTest<&RegisterEquipTables> {
protected:
    using TableGroupTest::Load;
    // Shorthand for the equipment table. Declaring it hides the inherited Load, so the using line
    // above is what lets the two-argument call here compile.
    void Load(const std::string& json) { Load(ConfigType::EquipConfig, json); }

    // Every id a picker returns over many draws.
    template <typename Draw>
    static std::set<int> IdsDrawn(Draw&& draw) {
        // A set keeps each Id once, so a test states which rows can be drawn and not how often. If
        // six rows are equally likely, the chance that 300 draws miss a given one is (5/6)^300,
        // about 2e-24.
        std::set<int> ids;
        // A null draw is skipped, so a picker that finds nothing yields an empty set instead of a
        // crash.
        for (int i = 0; i < 300; ++i)
            if (auto e = draw()) ids.insert(e->Id);
        return ids;
    }
};

// All Purple: 49, 55 and 69 are limited and unlocked, 56 limited and locked, 60 unlimited, 70 a trophy,
// 71 a roam special, 72 a normal Blue piece.
const char* kTable = R"({"EquipItamDatas": [
    {"Id": 49, "Name": "a", "EquipQuality": "Purple", "IsAchieveLimit": true},
    {"Id": 55, "Name": "b", "EquipQuality": "Purple", "IsFesDragonBoatLimit": true},
    {"Id": 56, "Name": "c", "EquipQuality": "Purple", "IsArcheryLImit": true},
    {"Id": 60, "Name": "d", "EquipQuality": "Purple"},
    {"Id": 69, "Name": "e", "EquipQuality": "Purple", "IsArcheryLImit": true},
    {"Id": 70, "Name": "f", "EquipQuality": "Purple", "Tags": ["Trophy"]},
    {"Id": 71, "Name": "g", "EquipQuality": "Purple", "Tags": ["RoamSpecial"]},
    {"Id": 72, "Name": "h", "EquipQuality": "Blue", "Tags": []}
]})";

// Nothing is loaded here. Pointer queries must answer null and the name list must be empty, so
// callers can ask before the tables are there.
TEST_F(EquipQueriesTest, MissingTableAnswersNothing) {
    EXPECT_EQ(ConfigDataMgr::GetEquipConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetEquipDataById(1), nullptr);
    EXPECT_TRUE(ConfigDataMgr::GetAllNormalEquipNames().empty());
    EXPECT_EQ(ConfigDataMgr::GetRandEquipData(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandEquipDataByQua(ItemQuality::Purple), nullptr);
}

// No unlock is set, so 56 is locked, yet it is found by Id. The name list also holds the locked
// pieces, the trophy and the roam special, in row order.
TEST_F(EquipQueriesTest, LookupByIdAndNamesIgnoreLocksAndTags) {
    Load(kTable);
    ASSERT_NE(ConfigDataMgr::GetEquipDataById(56), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetEquipDataById(56)->Name, "c");
    EXPECT_EQ(ConfigDataMgr::GetEquipDataById(1), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetAllNormalEquipNames(),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
}

TEST_F(EquipQueriesTest, StrictFilterKeepsUnlockedLimitedPiecesFiftyToSixtyEightOut) {
    // 49 and 69 sit just outside the range 50 to 68 and 55 sits inside it. All three are unlocked,
    // so the range alone can be what separates 55 from the other two.
    context.unlockEquip = {49, 55, 69};
    Load(kTable);
    std::vector<EquipTag> trophy{EquipTag::Trophy};
    // Without tags the draw leaves out 70 and 71, which carry a tag. 72 has an empty tag list and
    // 60 names none, and both count as untagged.
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandEquipData(); }), (std::set<int>{49, 60, 69, 72}));
    // The tag list widens the draw: trophy 70 joins the untagged pieces, while 71 stays out
    // because its own tag was not asked for.
    EXPECT_EQ(IdsDrawn([&] { return ConfigDataMgr::GetRandEquipData(&trophy); }),
              (std::set<int>{49, 60, 69, 70, 72}));
    // With a null tag list the untagged pieces are drawn even though the flag is true. The quality
    // then removes the Blue 72 from the four Ids of the first draw.
    EXPECT_EQ(
        IdsDrawn([&] { return ConfigDataMgr::GetRandEquipWithTagsData(nullptr, true, ItemQuality::Purple); }),
        (std::set<int>{49, 60, 69}));
    // This picker adds the tagged pieces to the untagged ones of the quality, so it gives the
    // widened set above without the Blue 72.
    EXPECT_EQ(IdsDrawn([&] { return ConfigDataMgr::GetRandEquipByQuaAndTag(&trophy, ItemQuality::Purple); }),
              (std::set<int>{49, 60, 69, 70}));
    // The plain unlock filter admits the unlocked 55 but still not the locked 56.
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandEquipDataByQua(ItemQuality::Purple); }),
              (std::set<int>{49, 55, 60, 69, 70, 71}));
}

TEST_F(EquipQueriesTest, LockedLimitedPiecesAreNeverDrawn) {
    Load(kTable);
    // With nothing unlocked, 49, 55, 56 and 69 all drop out. The picker by quality ignores tags,
    // so 70 and 71 stay.
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandEquipDataByQua(ItemQuality::Purple); }),
              (std::set<int>{60, 70, 71}));
    // This picker looks at locks and tags but not at quality, which leaves the Purple 60 and the
    // Blue 72.
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandEquipData(); }), (std::set<int>{60, 72}));
}

TEST_F(EquipQueriesTest, TaggedPickersFollowTheTagsAndTheNormalFlag) {
    Load(kTable);
    std::vector<EquipTag> trophy{EquipTag::Trophy};
    std::vector<EquipTag> none;
    // An empty list and an explicit null both give nothing, although 60 and 72 could be drawn.
    // Passing null is therefore not the same as calling without an argument, which draws the
    // untagged pieces.
    EXPECT_EQ(ConfigDataMgr::GetRandEquipData(&none), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandEquipData(nullptr), nullptr);
    // With a tag list given, true restricts the draw to pieces carrying one of the tags, so the
    // untagged 60 is left out.
    EXPECT_EQ(
        IdsDrawn([&] { return ConfigDataMgr::GetRandEquipWithTagsData(&trophy, true, ItemQuality::Purple); }),
        (std::set<int>{70}));
    // With false the untagged 60 joins the trophy. 49, 55, 56 and 69 are still locked and stay
    // out.
    EXPECT_EQ(IdsDrawn([&] {
                  return ConfigDataMgr::GetRandEquipWithTagsData(&trophy, false, ItemQuality::Purple);
              }),
              (std::set<int>{60, 70}));
    // An empty tag list is accepted here: no piece matches by tag, but false still lets the
    // untagged Blue piece in.
    EXPECT_EQ(
        IdsDrawn([&] { return ConfigDataMgr::GetRandEquipWithTagsData(&none, false, ItemQuality::Blue); }),
        (std::set<int>{72}));
    // No row is Red, so the answer is null and not a piece of another quality.
    EXPECT_EQ(ConfigDataMgr::GetRandEquipWithTagsData(&trophy, true, ItemQuality::Red), nullptr);
    // Null is a valid tag list for this picker and means untagged pieces only, unlike the explicit
    // null given to GetRandEquipData above.
    EXPECT_EQ(IdsDrawn([] { return ConfigDataMgr::GetRandEquipByQuaAndTag(nullptr, ItemQuality::Purple); }),
              (std::set<int>{60}));
}

TEST_F(EquipQueriesTest, DuplicateIdAndMissingRequiredIdAreReported) {
    std::string rows;
    // These three rows take the indexes 0 to 2, which puts the first 72 at index 0, the place the
    // message must name.
    for (int id : {72, 83, 104}) rows += R"({"Id": )" + std::to_string(id) + R"(, "EquipQuality": "Red"},)";
    // Adds 21 rows at the indexes 3 to 23, so the closing row lands at index 24. With these Ids
    // present the duplicate is the only thing left to report.
    for (int id = 49; id <= 69; ++id)
        rows += R"({"Id": )" + std::to_string(id) + R"(, "EquipQuality": "Red"},)";
    // Each generated row ends in a comma, so the repeated 72 both closes the list properly and
    // supplies the duplicate.
    std::string json = R"({"EquipItamDatas": [)" + rows + R"({"Id": 72, "EquipQuality": "Red"}]})";
    std::vector<std::string> errors;
    auto table = ConfigLoader::LoadTable(Schema(), ConfigType::EquipConfig, json, "EquipConfig", errors);
    ASSERT_TRUE(table);
    // The same errors list goes through loading and checking, so the count of one below covers
    // both steps.
    ConfigLoader::CheckTables(Schema(), {{ConfigType::EquipConfig, "EquipConfig", table}}, errors);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("EquipItamDatas[24].Id: 72 is already the Id of EquipItamDatas[0]"),
              std::string::npos)
        << errors[0];

    // Without this the duplicate's message would still be in the list, and the last expectation
    // would pass on its own.
    errors.clear();
    table = ConfigLoader::LoadTable(Schema(), ConfigType::EquipConfig,
                                    R"({"EquipItamDatas": [{"Id": 1, "EquipQuality": "Red"}]})",
                                    "EquipConfig", errors);
    ASSERT_TRUE(table);
    ConfigLoader::CheckTables(Schema(), {{ConfigType::EquipConfig, "EquipConfig", table}}, errors);
    EXPECT_FALSE(errors.empty());
}

// The checks of what the equipment rows need to work: a worn piece's buff lasts while it is worn, and a
// limited piece is unlocked by something. Only these checks' lines are kept (the small tables lack the rows
// the game names).
TEST(EquipTableChecksTest, WornBuffsLastWhileWornAndLimitedPiecesHaveAnUnlock) {
    struct Source {
        ConfigType type;
        std::string json;
    };
    // Row 0 of the equipment names no DuraType and is reported as FixedTime, so that is what an
    // omitted value loads as. Limited 50 is named by the achievement row and 64 by the archery
    // row, while 63 is named by none.
    const std::vector<Source> sources = {
        {ConfigType::EquipConfig, R"({"EquipItamDatas": [
            {"Id": 1, "EquipQuality": "White", "BuffDatas": [{"Type": "Atk", "Value": 3, "IsPercent": true}]},
            {"Id": 2, "EquipQuality": "White", "BuffDatas": [{"Type": "Atk", "Value": 3, "DuraType": "Forever"}]},
            {"Id": 50, "EquipQuality": "Blue", "IsAchieveLimit": true},
            {"Id": 63, "EquipQuality": "Blue", "IsArcheryLImit": true},
            {"Id": 64, "EquipQuality": "Blue", "IsArcheryLImit": true}]})"},
        {ConfigType::SuperEquipConfig, R"({"BaseItemList": [
            {"Id": 10, "EquipQuality": "Red", "BuffDatas": [{"Type": "Atk", "Value": 8, "DuraType": "FixedTime"}]},
            {"Id": 11, "EquipQuality": "Red", "IsArcheryLImit": true}]})"},
        {ConfigType::AchieveConfig, R"({"LvDatas": [{"Id": 1, "TrophyCount": 1, "UnlockEquip": [50]}]})"},
        {ConfigType::DragonBoatFesMissionConfig, R"({"Rewards": []})"},
        {ConfigType::ArcherySuccessConfig,
         R"({"LvDatas": [{"UnlockEquip": [64], "UnlockSuperEquip": [11]}]})"},
    };
    // The schema of the whole game is used because the unlocks are spread over tables outside the
    // equipment group.
    const ConfigSchema& schema = ConfigSchema::Game();
    std::vector<std::string> errors;
    std::vector<ConfigLoader::Loaded> loaded;
    for (const Source& source : sources) {
        // The name given here opens each message of its table, which is why the expected lines
        // start with t/ and the file name.
        std::string name = "t/" + std::string(ConfigTypeName(source.type)) + ".json";
        auto table = ConfigLoader::LoadTable(schema, source.type, source.json, name, errors);
        ASSERT_TRUE(table) << ::testing::PrintToString(errors);
        loaded.push_back({source.type, name, table});
    }
    // Checking waits until every table is in the list, since the rule for limited pieces compares
    // equipment rows with the unlock lists of other tables.
    ConfigLoader::CheckTables(schema, loaded, errors);
    std::vector<std::string> mine;
    for (const auto& e : errors)
        if (e.find("DuraType") != std::string::npos || e.find("is limited") != std::string::npos)
            mine.push_back(e);
    // Comparing whole vectors fixes the order as well as the text: both buff lines come before the
    // lines about limited pieces.
    EXPECT_EQ(mine,
              (std::vector<std::string>{
                  "t/EquipConfig.json: EquipItamDatas[0].BuffDatas[0].DuraType: FixedTime, but a worn "
                  "piece's buff lasts while it is worn (Forever)",
                  "t/SuperEquipConfig.json: BaseItemList[0].BuffDatas[0].DuraType: FixedTime, but a worn "
                  "piece's buff lasts while it is worn (Forever)",
                  "t/EquipConfig.json: EquipItamDatas[3]: equipment 63 is limited, but no unlock "
                  "(achievement, festival, archery) names it, so it is never drawn",
                  "t/EquipConfig.json: SuperEquipConfig BaseItemList[1]: super equipment 11 is limited, but "
                  "no unlock (achievement, festival, archery) names it, so it is never drawn"}));
}

// Adds a string parameter, the name of a content set, to the fixture, so the same checks run on
// each shipped set.
class RealEquipTableTest : public EquipQueriesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealEquipTableTest, LoadsWithoutErrors) {
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam()), Schema()));
    auto table = ConfigDataMgr::GetEquipConfig();
    ASSERT_NE(table, nullptr);
    // The strict pickers leave out the Ids 50 to 68, so each of these 19 rows must exist and be
    // marked limited in the real data.
    for (int id = 50; id <= 68; ++id) {
        auto equip = ConfigDataMgr::GetEquipDataById(id);
        ASSERT_NE(equip, nullptr) << id;
        EXPECT_TRUE(equip->IsLimited()) << id;
    }
    // The same Ids outside the limited range that the small table in the duplicate test had to
    // hold.
    for (int id : {49, 69, 72, 83, 104}) EXPECT_NE(ConfigDataMgr::GetEquipDataById(id), nullptr) << id;
    // A new account can draw a piece of every quality.
    for (ItemQuality q :
         {ItemQuality::White, ItemQuality::Blue, ItemQuality::Purple, ItemQuality::Orange, ItemQuality::Red})
        EXPECT_NE(ConfigDataMgr::GetRandEquipWithTagsData(nullptr, true, q), nullptr);
}

// TEST_P bodies run only for instantiated values. A further content set gets these checks once its
// name is added here.
INSTANTIATE_TEST_SUITE_P(Sets, RealEquipTableTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
