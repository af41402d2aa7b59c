// Loading the growth tables: enumerations by name, the rows the code relies on, each table's own
// checks, and the real tables of content/config and content/config-foreign.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/CloudGameRewardConfig.h"
#include "config/tables/EnvironmentConfig.h"
#include "config/tables/PracticeLvConfig.h"
#include "engine/core/Log.h"
#include "tests/config/tables/GrowthSetTest.h"

namespace growth_tests {
namespace {

// Loads one table from text and runs the checks across the loaded tables.
std::vector<std::string> Load(ConfigType type, const std::string& text) {
    std::vector<std::string> errors;
    // The source name opens the messages about the table, so the expected texts below start with
    // it; a BodyLvConfig case, for example, reports under "t/BodyLvConfig.json".
    std::string source = "t/" + std::string(ConfigTypeName(type)) + ".json";
    auto table = ConfigLoader::LoadTable(GrowthSchema(), type, text, source, errors);
    // Only a table that LoadTable handed back goes on to the checks. A text that fails to load
    // therefore returns its load errors alone, which the cases expecting exactly one error count
    // on.
    if (table) ConfigLoader::CheckTables(GrowthSchema(), {{type, source, table}}, errors);
    return errors;
}

TEST(GrowthTablesTest, RelationshipTypesLoadByNameFromNone) {
    std::vector<std::string> errors;
    std::string text =
        R"({"Datas": [{"Id": 0, "Type": "None"}, {"Id": 1, "Type": "Master"}, {"Id": 2, "Type": "SectMate"}]})";
    auto loaded = std::dynamic_pointer_cast<CharacterTemplateConfig>(
        ConfigLoader::LoadTable(GrowthSchema(), ConfigType::CharacterTemplateConfig, text, "t", errors));
    // The cast gives null both when loading failed and when the table is of another class, so this
    // one assertion covers both before Datas is indexed.
    ASSERT_NE(loaded, nullptr) << ::testing::PrintToString(errors);
    EXPECT_EQ(loaded->Datas[0].Type, RelationshipType::None);
    EXPECT_EQ(loaded->Datas[1].Type, RelationshipType::Master);
    EXPECT_EQ(loaded->Datas[2].Type, RelationshipType::SectMate);
    // SectMate stands in the third row with Id 2 but has the value 9, so the number comes from the
    // name and not from the row's Id or position.
    EXPECT_EQ(static_cast<int>(loaded->Datas[2].Type), 9);
}

// Each text holds one fault, and the path in the error leads to it with indexes counted from 0. In
// the first case row 0 leaves Type out and draws no error, while row 1 is refused for an unknown
// name. WinEvil is refused because the enumerator is spelled WinEveil. The InitialAttrConfig and
// PayingRoleConfig cases leave out a field, LifeAttr and RoleSex, that has to be present.
TEST(GrowthTablesTest, LoadErrorsNameTheTableRowAndField) {
    struct Case {
        ConfigType type;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {ConfigType::CharacterTemplateConfig, R"({"Datas": [{"Id": 0}, {"Id": 1, "Type": "Cousin"}]})",
         "t/CharacterTemplateConfig.json: Datas[1].Type"},
        {ConfigType::CloudGameRewardConfig,
         R"({"BaseItemList": [{"Id": 2, "Rewards2": [{"EndType": "WinEvil"}]}]})",
         "t/CloudGameRewardConfig.json: BaseItemList[0].Rewards2[0].EndType"},
        {ConfigType::InitialAttrConfig, R"({"AtkAttr": {}, "HpAttr": {}})",
         "t/InitialAttrConfig.json: LifeAttr"},
        {ConfigType::PayingRoleConfig, R"({"BaseItemList": [{"Id": 1, "RoleNum": 28}]})",
         "t/PayingRoleConfig.json: BaseItemList[0].RoleSex"},
        {ConfigType::LvRankConfig, R"({"RankDatas": [{"CurrentLv": 1, "LvRankIncrese": 2}]})",
         "t/LvRankConfig.json: RankDatas[0].LvRankIncrese"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::vector<std::string> errors = Load(c.type, c.text);
        // A fatal assertion, because the next line reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The added colon ends the path, so an error about a field whose name merely begins
        // the same way does not pass; the wording after the colon is left open.
        EXPECT_EQ(errors[0].rfind(c.error + ":", 0), 0u) << errors[0];
    }
}

// These texts load, but break a rule that is checked afterwards: an order between rows, a list
// that must be long enough, or a row that must exist.
TEST(GrowthTablesTest, TableChecksAndRequiredRows) {
    struct Case {
        ConfigType type;
        std::string text;
        std::vector<std::string> errors;
    };
    // In the BodyLvConfig case two names cover levels 0 and 1, so capped level 1 passes, capped
    // level 5 fails, and level 7 needs no name because it is not capped. The first
    // EnvironmentConfig case holds rows 1 and 4 and so fails only on the missing weather entry;
    // the second holds neither and gets one message for each. The PayingRoleConfig row has a
    // single talent, yet reports only that TalentConfig is not loaded, not a wrong talent count.
    const std::vector<Case> cases = {
        {ConfigType::BodyLvConfig,
         R"({"BodyNames": ["a", "b"], "Datas": [{"BodyLv": 1, "IsLvLimit": true}, {"BodyLv": 5, "IsLvLimit": true},
             {"BodyLv": 7}]})",
         {"t/BodyLvConfig.json: Datas[1]: a capped level 5 has no name in BodyNames"}},
        {ConfigType::LinggenConfig,
         R"({"LinggenNames": [], "Datas": [{"Lv": 0, "IsLvLimit": true}]})",
         {"t/LinggenConfig.json: Datas[0]: a capped level 0 has no name in LinggenNames"}},
        {ConfigType::InitialAttrConfig,
         R"({"AtkAttr": {}, "HpAttr": {}, "LifeAttr": {}, "InitialHp": [{"HighLv": 3}, {"HighLv": 2}]})",
         {"t/InitialAttrConfig.json: InitialHp[1].HighLv: 2 is below the row before it (3)"}},
        {ConfigType::PracticeLvConfig,
         R"({"CloudDatas": [{"Lv": 0, "PracticeLvNames": ["a", "b"]}, {"Lv": 1, "PracticeLvNames": ["a"]}]})",
         {"t/PracticeLvConfig.json: CloudDatas[1].PracticeLvNames: 1 names, the first cloud level has 2"}},
        {ConfigType::PracticeLvConfig,
         R"({"CloudDatas": []})",
         {"t/PracticeLvConfig.json: CloudDatas: the ladder needs at least one cloud level"}},
        {ConfigType::EnvironmentConfig,
         R"({"BaseItemList": [{"Id": 1, "WeatherType": "Sunny"}, {"Id": 4, "WeatherType": "Overcast"}],
             "WeatherPowerParts": [{"WeatherType": "Sunny", "Power": 1}]})",
         {"t/EnvironmentConfig.json: BaseItemList[1].WeatherType: Overcast has no entry in "
          "WeatherPowerParts"}},
        {ConfigType::EnvironmentConfig,
         R"({"BaseItemList": [{"Id": 2, "WeatherType": "Sunny"}],
             "WeatherPowerParts": [{"WeatherType": "Sunny", "Power": 1}]})",
         {"t/EnvironmentConfig.json: BaseItemList[].Id: no row with Id 1, which the game relies on",
          "t/EnvironmentConfig.json: BaseItemList[].Id: no row with Id 4, which the game relies on"}},
        {ConfigType::CharacterTemplateConfig,
         R"({"Datas": [{"Id": 1}, {"Id": 3, "Role": "Enemy"}, {"Id": 4, "Role": "Enemy"}]})",
         {"t/CharacterTemplateConfig.json: Datas[].Id: no row with Id 0, which the game relies on"}},
        {ConfigType::PayingRoleConfig,
         R"({"BaseItemList": [{"Id": 1, "RoleNum": 27, "RoleSex": "Male", "Talents": [3]}]})",
         {"t/PayingRoleConfig.json: BaseItemList[].Talents[]: names rows of TalentConfig, which is not "
          "loaded"}},
    };
    for (const Case& c : cases) {
        // front() needs a non-empty list, so a case added here must expect at least one error.
        SCOPED_TRACE(c.errors.front());
        // The whole lists are compared, so a surplus message or a different order fails as well as
        // a missing one.
        EXPECT_EQ(Load(c.type, c.text), c.errors);
    }
}

// The special roles name talents of the talent tables, so the game's whole schema checks them.
TEST(GrowthTablesTest, ASpecialRoleNamesItsFourTalentsOnce) {
    const ConfigSchema& game = ConfigSchema::Game();
    std::vector<std::string> errors;
    std::vector<ConfigLoader::Loaded> loaded;
    std::string talents = R"({"Talents": [)";
    // Rows 1 to 74 give every talent Id used below a row to refer to. The comma goes in front of
    // each row but the first, and the std::string wrapper is needed because two plain literals
    // cannot be joined with +.
    for (int id = 1; id <= 74; ++id)
        talents += (id > 1 ? ", " : "") + std::string(R"({"Id": )") + std::to_string(id) +
                   R"(, "Quality": "White"})";
    talents += "]}";
    // Rows as the game shipped them: two talents of a role's four; and one named twice (on portraits
    // creation draws, so only the talents are at fault).
    const std::string roles =
        R"({"BaseItemList": [{"Id": 1, "RoleNum": 25, "RoleSex": "Female", "Talents": [24, 42]},
            {"Id": 2, "RoleNum": 25, "RoleSex": "Male", "Talents": [21, 39, 21, 40]},
            {"Id": 3, "RoleNum": 26, "RoleSex": "Male", "Talents": [29, 48, 32, 25]}]})";
    for (auto [type, text] :
         {std::pair{ConfigType::TalentConfig, talents}, std::pair{ConfigType::PayingRoleConfig, roles}}) {
        const std::string source = "t/" + std::string(ConfigTypeName(type)) + ".json";
        // Both tables are loaded before anything is checked, since the role rows refer to rows of
        // the talent table.
        auto table = ConfigLoader::LoadTable(game, type, text, source, errors);
        ASSERT_TRUE(table) << ::testing::PrintToString(errors);
        loaded.push_back({type, source, table});
    }
    // One call receives both tables, which lets the check look up the talents of one in the other.
    ConfigLoader::CheckTables(game, loaded, errors);
    std::vector<std::string> roleErrors;
    // Only messages that start with the role table's source name are kept, so whatever the game's
    // schema reports about the talent table has no bearing on the result.
    for (const auto& e : errors)
        if (e.rfind("t/PayingRoleConfig.json", 0) == 0) roleErrors.push_back(e);
    // Indexes count from 0, so the row with Id 1 is BaseItemList[0]. It has two talents; the next
    // has four entries but 21 twice; the third has four different ones and must stay silent.
    EXPECT_EQ(roleErrors,
              (std::vector<std::string>{
                  "t/PayingRoleConfig.json: BaseItemList[0].Talents: 2 talents where a role has 4",
                  "t/PayingRoleConfig.json: BaseItemList[1].Talents: a talent is named twice"}));
}

// Loads the three ladder tables from text and runs the checks across them.
std::vector<std::string> LoadLadders(const std::string& practice, const std::string& body,
                                     const std::string& linggen) {
    // The walk compares costs in the body and root tables with limits in the practice table, so
    // the three have to reach CheckTables together rather than one by one as in Load.
    std::vector<std::string> errors;
    std::vector<ConfigLoader::Loaded> loaded;
    for (auto [type, text] :
         {std::pair{ConfigType::PracticeLvConfig, practice}, std::pair{ConfigType::BodyLvConfig, body},
          std::pair{ConfigType::LinggenConfig, linggen}}) {
        std::string source = "t/" + std::string(ConfigTypeName(type)) + ".json";
        auto table = ConfigLoader::LoadTable(GrowthSchema(), type, text, source, errors);
        // A table that fails to load is left out of the checks, but its errors stay in the
        // returned list, so a mistake in a text still shows in the comparison.
        if (table) loaded.push_back({type, source, table});
    }
    ConfigLoader::CheckTables(GrowthSchema(), loaded, errors);
    return errors;
}

// Three practice levels with limits 100, 400 and 1,500; the body is capped at 1, 2, 3 and the root at
// 1, 2, 3.
const std::string kPractice = R"({"CloudDatas": [{"Lv": 0, "PracticeLvNames": ["a", "b", "c"]}],
    "Datas": [{"HighLv": 0, "UpgradeNeed": 100}, {"HighLv": 1, "UpgradeNeed": 400},
              {"HighLv": 2, "UpgradeNeed": 1500}]})";

// need1 is the cost of leaving body level 1 and need2 that of leaving level 2. Level 1 is the cap
// of practice level 0, so need1 can be paid only at practice level 1, and need2 likewise only at
// practice level 2. Level 3 is the top and has no cost.
std::string Body(int need1, int need2) {
    return R"({"BodyNames": ["b0", "b1", "b2", "b3"], "Datas": [{"BodyLv": 0, "UpgradeNeed": 50},
        {"BodyLv": 1, "UpgradeNeed": )" +
           std::to_string(need1) + R"(, "IsLvLimit": true, "PracticeLv": 0},
        {"BodyLv": 2, "UpgradeNeed": )" +
           std::to_string(need2) + R"(, "IsLvLimit": true, "PracticeLv": 1},
        {"BodyLv": 3, "IsLvLimit": true, "PracticeLv": 2}]})";
}

// Only the raise from root level 2 varies. The one from level 1 is fixed at 400, exactly the limit
// of practice level 1, so it fits in each case that uses this text.
std::string Linggen(int need2) {
    return R"({"LinggenNames": ["l0", "l1", "l2", "l3"], "Datas": [{"Lv": 0, "UpgradeNeed": 100},
        {"Lv": 1, "UpgradeNeed": 400, "IsLvLimit": true, "PracticeLv": 0},
        {"Lv": 2, "UpgradeNeed": )" +
           std::to_string(need2) + R"(, "IsLvLimit": true, "PracticeLv": 1},
        {"Lv": 3, "IsLvLimit": true, "PracticeLv": 2}]})";
}

TEST(GrowthTablesTest, LadderWalkFindsRaisesNoLifeCanPay) {
    struct Case {
        std::string body, linggen;
        std::vector<std::string> errors;
    };
    // A cost equal to the limit passes, as 400 against 400 does, and 401 fails. Messages follow
    // the practice levels upwards, with the body before the root. In the last case the cap of
    // practice level 0 is root level 2, so a life climbs to 2 there for 50 and 50, within the
    // limit of 100; practice level 1 then has its cap at 1, already passed. Practice level 2 has
    // no root cap in that text, which adds no error.
    const std::vector<Case> cases = {
        // Every raise fits the limit of the practice level where it is paid.
        {Body(400, 1500), Linggen(1500), {}},
        // The raises from 1 are paid at practice level 1 (limit 400), those from 2 at level 2 (1,500).
        {Body(401, 1501),
         Linggen(1501),
         {"t/PracticeLvConfig.json: practice level 1: raising the body from level 1 costs 401, above the "
          "experience limit 400",
          "t/PracticeLvConfig.json: practice level 2: raising the body from level 2 costs 1501, above the "
          "experience limit 1500",
          "t/PracticeLvConfig.json: practice level 2: raising the spiritual root from level 2 costs 1501, "
          "above the experience limit 1500"}},
        // A cap that falls below a level already reached is never met again.
        {Body(400, 1500),
         R"({"LinggenNames": ["l0", "l1", "l2"], "Datas": [{"Lv": 0, "UpgradeNeed": 50},
             {"Lv": 1, "UpgradeNeed": 50, "IsLvLimit": true, "PracticeLv": 1},
             {"Lv": 2, "IsLvLimit": true, "PracticeLv": 0}]})",
         {"t/PracticeLvConfig.json: practice level 1: the spiritual root cap 1 lies below level 2, reached "
          "before it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + c.linggen);
        EXPECT_EQ(LoadLadders(kPractice, c.body, c.linggen), c.errors);
    }
}

TEST(GrowthTablesTest, LadderWalkTellsOfAPracticeLevelWithoutACap) {
    // Practice level 1 has no spiritual-root cap: a life there is never offered its breakthrough.
    engine::LogCapture log;
    // The missing cap is told in the log and not as an error, so the list must stay empty. The
    // capture has to exist before this call in order to see the warning.
    EXPECT_TRUE(LoadLadders(kPractice, Body(400, 1500),
                            R"({"LinggenNames": ["l0", "l1", "l2"], "Datas": [{"Lv": 0, "UpgradeNeed": 100},
                                {"Lv": 1, "UpgradeNeed": 400, "IsLvLimit": true, "PracticeLv": 0},
                                {"Lv": 2, "IsLvLimit": true, "PracticeLv": 2}]})")
                    .empty());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "practice level 1: the spiritual root has no cap row, so no breakthrough is offered"))
        << log.Dump();
    // Practice level 0 does have a cap, at root level 1, and must not be named. The text stops
    // early so that a message with any ending would be caught.
    EXPECT_FALSE(log.Contains("practice level 0: the spiritual root has no cap"));
}

// The fixture's SetUp has already filled the store with the test set, so a test that wants the
// real tables must clear it first.
class RealGrowthTablesTest : public GrowthSetTest {};

TEST_F(RealGrowthTablesTest, BothSetsLoadWithoutErrorAndHoldTheRowsTheGameNames) {
    const ConfigSchema& game = ConfigSchema::Game();
    std::vector<std::string> errors;
    ConfigDataMgr::CheckContentAt(engine::Paths::ContentDir(), errors, game);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    for (const char* set : {"config", "config-foreign"}) {
        SCOPED_TRACE(set);
        // Without this, a table left over from the test set or from the previous round could stand
        // in for one that the current set lacks.
        ConfigStore::Clear();
        ASSERT_TRUE(LoadFolder(config_tests::ContentSet(set), game));
        for (ConfigType type : GrowthSchema().Types()) EXPECT_NE(ConfigDataMgr::GetConfigObj(type), nullptr);
        // A whole life: ten cloud levels of twelve practice levels, each with its cost.
        EXPECT_EQ(ConfigDataMgr::GetCloudLvCount(), 10);
        EXPECT_EQ(ConfigDataMgr::GetPracticeLvNameCount(), 12);
        // Practice levels count from 0, so twelve names go with levels 0 to 11.
        for (int lv = 0; lv < 12; ++lv) EXPECT_NE(ConfigDataMgr::GetPracticeLvDataByLv(lv), nullptr) << lv;
        for (int cloud = 0; cloud < 10; ++cloud)
            EXPECT_NE(ConfigDataMgr::GetPracticeLvNameByLv(0, cloud), "");
        // Ids 1 and 4 are the rows the environment check demands, and the weather of each is
        // pinned too, since a row with the right Id could still hold the wrong one.
        EXPECT_EQ(ConfigDataMgr::GetEnvironmentDataById(1)->WeatherType, WeatherType::Sunny);
        EXPECT_EQ(ConfigDataMgr::GetEnvironmentDataById(4)->WeatherType, WeatherType::SpWeatherNineSun);
        for (auto type : {RelationshipType::Master, RelationshipType::Father, RelationshipType::Mother,
                          RelationshipType::Brother, RelationshipType::Friend, RelationshipType::Partner,
                          RelationshipType::Apprentice, RelationshipType::Children, RelationshipType::Enemy,
                          RelationshipType::SectMate})
            EXPECT_NE(ConfigDataMgr::GetTemplateByRelationshipType(type), nullptr) << static_cast<int>(type);
        for (int game2to10 = 2; game2to10 <= 10; ++game2to10)
            EXPECT_NE(ConfigDataMgr::GetCloudGameRewardPartByScore(game2to10, 0, false), nullptr)
                << game2to10;
        // Each cloud level with a cloud game, up to the top one, finds its game's introduction.
        for (int cloud = 1; cloud <= 9; ++cloud) {
            // The entry found lies one level above the level asked for: 1 finds the entry with
            // CloudLv 2, and 9 finds the one with 10.
            auto* entry = ConfigDataMgr::GetCloudGameEventDataByCloudLv(cloud);
            ASSERT_NE(entry, nullptr) << cloud;
            EXPECT_EQ(entry->CloudLv, cloud + 1);
        }
        EXPECT_EQ(ConfigDataMgr::GetCloudGameEventDataByCloudLv(0), nullptr)
            << "cloud level 0 has no cloud game";
        for (auto end :
             {GameEndType::WinJustice, GameEndType::WinNormal, GameEndType::WinEveil, GameEndType::Lose})
            EXPECT_NE(ConfigDataMgr::GetCloudGameRewardPart2(end), nullptr);
        // Every practice level offers its breakthrough (both ladders capped there), and the body's cap is
        // where the cloud trial of the level opens: 2 x practice level + 2.
        for (int lv = 0; lv < 12; ++lv) {
            // Practice level 0 has its body cap at 2 and practice level 11 at 24, two body levels
            // for each practice level.
            EXPECT_TRUE(ConfigDataMgr::JudgeBodyIsUpgradeLimit(2 * lv + 2, lv)) << lv;
            EXPECT_NE(ConfigDataMgr::GetLimitLinggenLvByLv(lv), "") << lv;
        }
        // 24 is 2 x 11 + 2, the cap of the last practice level, and so also the end of the body
        // ladder. The root ladder ends at 12, its cap at the same practice level.
        EXPECT_TRUE(ConfigDataMgr::JudgeBodyIsLimited(24));
        EXPECT_TRUE(ConfigDataMgr::JudgeLinggenIsUpgradeLimit(12, 11));
        EXPECT_TRUE(ConfigDataMgr::JudgeLinggenIsLimited(12));
    }
}

}  // namespace
}  // namespace growth_tests
