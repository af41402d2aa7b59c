// The check that every breakthrough can be paid: a material an advance takes must be paid out (by a mission
// of the level, an idle reward or a box those give) at that level or below. A two-step ladder, then one fault
// a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/tables/EventTables.h"
#include "config/tables/MissionTables.h"
#include "config/tables/TalentTables.h"

namespace config_tests {
namespace {

using namespace Halvoran::Config;

// The lambda runs once, on the first call, and the static keeps its result for the whole run, so
// every case loads and checks against one schema.
const ConfigSchema& Schema() {
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        RegisterEventTables(s);
        RegisterMissionTables(s);
        RegisterTalentTables(s);
        return s;
    }();
    return schema;
}

// Stones for levels 0 and 1, notes for 0 and 1, jade for 2 and 3.
constexpr const char* kMaterials = R"({"BaseItemList": [
    {"Id": 1, "Name": "stone", "MaterialType": "Pneuma", "MinLv": 0, "MaxLv": 1},
    {"Id": 2, "Name": "note", "MaterialType": "Inspiration", "MinLv": 0, "MaxLv": 1},
    {"Id": 3, "Name": "jade", "MaterialType": "Pneuma", "MinLv": 2, "MaxLv": 3}]})";

// Level 0 takes a stone and a note, level 1 a stone, level 2 jade and a herb (herbs are not counted).
constexpr const char* kUpgrades = R"({"BaseItemList": [
    {"Lv": 0, "Materials": [{"MaterialId": 1}, {"MaterialId": 2}]},
    {"Lv": 1, "Materials": [{"MaterialId": 1, "NeedCount": 2}]},
    {"Lv": 2, "Materials": [{"MaterialId": 3}, {"IsHerb": true, "MaterialId": 9}]}]})";

// Pastes rewards unchanged between the brackets of OtherRewards, so it must be a comma-separated
// run of JSON objects. Mission(2, 3, 3, kStones) gives Id 2, MinLv 3, MaxLv 3, CloudLv 0 and one
// reward.
std::string Mission(int id, int minLv, int maxLv, const std::string& rewards, int cloud = 0) {
    return R"({"Id": )" + std::to_string(id) + R"(, "MinLv": )" + std::to_string(minLv) + R"(, "MaxLv": )" +
           std::to_string(maxLv) + R"(, "CloudLv": )" + std::to_string(cloud) + R"(, "OtherRewards": [)" +
           rewards + "]}";
}

// Names a material type and no Id, so the level of the mission decides what it pays: stone at
// levels 0 and 1, jade at 2 and 3, both being Pneuma.
constexpr const char* kStones = R"({"RewardType": "Material", "MaterialType": "Pneuma", "Rate": 0.2})";
// Pays only through the RewardBoxConfig row whose RewardBoxLv is also Primary; the two words must
// stay the same.
constexpr const char* kPrimaryBox = R"({"RewardType": "Box", "BoxLv": "Primary", "Rate": 0.3})";

// Level 0 gets its stone from mission 1 and its note from that mission's box, level 1 gets stones
// from mission 1, and level 2 gets jade from mission 2. The map is returned by value, so a case
// can overwrite a table without touching the others.
std::map<ConfigType, std::string> Ladder() {
    return {
        {ConfigType::MaterialConfig, kMaterials},
        {ConfigType::UpgradeConfig, kUpgrades},
        // Stones at every level, and boxes at levels 0 and 1.
        {ConfigType::NormalMissionConfig, "{\"BaseItemList\": [" +
                                              Mission(1, 0, 1, std::string(kStones) + ", " + kPrimaryBox) +
                                              ", " + Mission(2, 2, 3, kStones) + "]}"},
        {ConfigType::SectMissionConfig, R"({"BaseItemList": []})"},
        {ConfigType::HangConfig, R"({"BaseItemList": [{"Type": "Exp"}], "MinYear": 3, "MaxYear": 8})"},
        // The primary box holds notes.
        {ConfigType::RewardBoxConfig, R"({"BaseItemList": [{"Id": 1, "RewardBoxLv": "Primary",
            "NormalRewardList": [{"RewardType": "Material", "MaterialType": "Inspiration", "Rate": 0.3}]}]})"},
    };
}

// The ladder's lines among the problems of checking the tables together.
std::vector<std::string> LadderProblems(const std::map<ConfigType, std::string>& json) {
    std::vector<std::string> errors;
    // Holds only tables that loaded, since a failed one is left out below and the check runs on
    // the rest.
    std::vector<ConfigLoader::Loaded> loaded;
    for (const auto& [type, text] : json) {
        std::string source(ConfigTypeName(type));
        auto table = ConfigLoader::LoadTable(Schema(), type, text, source, errors);
        // Not fatal: the loop goes on to the next table, and the errors gathered so far are
        // printed with the failure.
        EXPECT_TRUE(table) << source << ": " << ::testing::PrintToString(errors);
        if (table) loaded.push_back({type, source, table});
    }
    // Runs after the loop because the ladder check compares upgrades, missions, idle rewards and
    // boxes with each other.
    ConfigLoader::CheckTables(Schema(), loaded, errors);
    std::vector<std::string> ladder;
    // Keeps lines such as "UpgradeConfig: BaseItemList[0].Materials[1].MaterialId: ..." in their
    // order and drops other complaints about these cut-down tables. If the path in the messages
    // changes, this text must follow, or the passing cases would prove nothing.
    std::copy_if(errors.begin(), errors.end(), std::back_inserter(ladder),
                 [](const std::string& e) { return e.find(".Materials[") != std::string::npos; });
    return ladder;
}

// json replaces the whole table, not one row of it, and expected must list the lines in the order
// they are reported.
struct Fault {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

class LadderCheckTest : public ::testing::TestWithParam<Fault> {};

// Also shows that herbs are skipped: the herb of level 2 has MaterialId 9, which kMaterials does
// not hold.
TEST(LadderCheck, ALadderPaidAtEveryStepPasses) {
    EXPECT_EQ(LadderProblems(Ladder()), std::vector<std::string>{});
}

TEST_P(LadderCheckTest, AStepNothingPaysIsReportedWithItsPlace) {
    const Fault& f = GetParam();
    auto json = Ladder();
    // Ladder fills every table used here, so this overwrites one entry and leaves the other five
    // sound.
    json[f.table] = f.json;
    EXPECT_EQ(LadderProblems(json), f.expected) << f.what;
}

// Materials[1] of row 0 is the note of level 0. The range in brackets is the material's own, while
// the level at the end is that of the advance.
const std::string kNoNotes =
    "UpgradeConfig: BaseItemList[0].Materials[1].MaterialId: note (Inspiration, levels 0 to 1) is paid by "
    "nothing "
    "a life meets at practice level 0 or below";

// Missions hand out only Primary boxes, so notes in a Middle box are out of reach. Without the box
// in mission 1 notes have no source either, as Ladder's sect table is empty. Jade from level 3
// comes too late for the advance of level 2. In the cloud case mission 2 covers levels 0 and 1 but
// asks for cloud level 3, so the stones of both advances are reported, while mission 3 still pays
// the jade.
INSTANTIATE_TEST_SUITE_P(
    Faults, LadderCheckTest,
    ::testing::Values(
        Fault{"the only box with notes is of a level nothing hands out",
              ConfigType::RewardBoxConfig,
              R"({"BaseItemList": [{"Id": 1, "RewardBoxLv": "Middle",
                  "NormalRewardList": [{"RewardType": "Material", "MaterialType": "Inspiration"}]}]})",
              {kNoNotes}},
        Fault{"notes only from sect missions, and the sect takes no one at level 0",
              ConfigType::NormalMissionConfig,
              "{\"BaseItemList\": [" + Mission(1, 0, 1, kStones) + ", " + Mission(2, 2, 3, kStones) + "]}",
              {kNoNotes}},
        Fault{"the jade is paid only from level 3 on, after the advance of level 2 needs it",
              ConfigType::NormalMissionConfig,
              "{\"BaseItemList\": [" + Mission(1, 0, 1, std::string(kStones) + ", " + kPrimaryBox) + ", " +
                  Mission(2, 3, 3, kStones) + "]}",
              {"UpgradeConfig: BaseItemList[2].Materials[0].MaterialId: jade (Pneuma, levels 2 to 3) is paid "
               "by "
               "nothing a life meets at practice level 2 or below"}},
        Fault{"stones of the higher clouds do not pay a first life",
              ConfigType::NormalMissionConfig,
              "{\"BaseItemList\": [" + Mission(1, 0, 1, kPrimaryBox) + ", " + Mission(2, 0, 1, kStones, 3) +
                  ", " + Mission(3, 2, 3, kStones) + "]}",
              {"UpgradeConfig: BaseItemList[0].Materials[0].MaterialId: stone (Pneuma, levels 0 to 1) is "
               "paid by "
               "nothing a life meets at practice level 0 or below",
               "UpgradeConfig: BaseItemList[1].Materials[0].MaterialId: stone (Pneuma, levels 0 to 1) is "
               "paid by "
               "nothing a life meets at practice level 1 or below"}},
        Fault{"a reward that never pays is no source",
              ConfigType::RewardBoxConfig,
              R"({"BaseItemList": [{"Id": 1, "RewardBoxLv": "Primary",
                  "NormalRewardList": [{"RewardType": "Material", "MaterialType": "Inspiration", "Rate": 0}]}]})",
              {kNoNotes}},
        Fault{"an advance naming a material that does not exist",
              ConfigType::UpgradeConfig,
              R"({"BaseItemList": [{"Lv": 0, "Materials": [{"MaterialId": 7}]}]})",
              {"UpgradeConfig: BaseItemList[0].Materials[0].MaterialId: no material has Id 7"}}));

// The only mission starts at level 2 and gives no box, so the stones and notes of levels 0 and 1
// can come only from the idle rewards: Material for the stones, Box for the notes.
TEST(LadderCheck, IdleRewardsPayStonesAndPrimaryBoxes) {
    auto json = Ladder();
    json[ConfigType::NormalMissionConfig] = "{\"BaseItemList\": [" + Mission(1, 2, 3, kStones) + "]}";
    json[ConfigType::HangConfig] =
        R"({"BaseItemList": [{"Type": "Material"}, {"Type": "Box"}], "MinYear": 3, "MaxYear": 8})";
    EXPECT_EQ(LadderProblems(json), std::vector<std::string>{});
}

}  // namespace
}  // namespace config_tests
