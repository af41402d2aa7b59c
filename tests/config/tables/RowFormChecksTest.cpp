// Table checks of rows that load but cannot work as their readers take them: each case is a row in the
// faulty form (reported with its place) and the same row in the form the game reads (not reported).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/tables/GrowthTables.h"
#include "config/tables/OfferingTables.h"
#include "config/tables/PetTables.h"
#include "config/tables/RoamTables.h"
#include "config/tables/SectTables.h"
#include "config/tables/ShopTables.h"
#include "config/tables/TalentTables.h"

namespace config_tests {
namespace {

using namespace Halvoran::Config;

// Checks config rows in pairs: one row in a form its reader cannot use and one in the form it does
// read. A parameterized test loads both as JSON, runs the table checks and looks for the expected
// texts among the errors. The small JSON builders below wrap the varying part of a row in the
// nesting its table needs, and the list of cases feeds them in. The schema is built once, on the
// first call, and then shared by those cases. The last test needs two tables at once, so it loads
// and checks them itself with the game's schema.
const ConfigSchema& Schema() {
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        // The loop takes the braced list as an initializer_list, so the register functions must
        // all have the same signature. A table type used in a case below needs its group
        // registered here.
        for (auto reg : {&RegisterTalentTables, &RegisterPetTables, &RegisterSectTables, &RegisterRoamTables,
                         &RegisterShopTables, &RegisterOfferingTables, &RegisterGrowthTables})
            reg(s);
        return s;
    }();
    return schema;
}

// Gathers what loading and checking report about one table into a single list, so a case need not
// know which of the two steps finds the fault. The check is given this table alone; a rule that
// compares rows of two tables has no second table to look into here.
std::vector<std::string> ProblemsOf(ConfigType type, const std::string& json) {
    std::vector<std::string> errors;
    // The type's name serves as the source for both steps, so load errors and check errors are
    // labelled alike.
    std::string source(ConfigTypeName(type));
    auto table = ConfigLoader::LoadTable(Schema(), type, json, source, errors);
    // A table that failed to load comes back null and is not checked; its load errors are still
    // returned.
    if (table) ConfigLoader::CheckTables(Schema(), {{type, source, table}}, errors);
    return errors;
}

// One row in two forms. Both are complete JSON texts for the same table type, and the place named
// in the expected text is the place in the faulty form.
struct Case {
    const char* what;
    ConfigType type;
    std::string faulty;
    std::string sound;
    // The test loops over this list, so a case needs at least one entry to assert anything. One
    // faulty text may hold several faults, with one entry for each.
    std::vector<std::string> reported;  // each found in one error of the faulty row
};

// Searches for a part of an error, not a whole one, so the expected texts can leave out the table
// name in front and any words that follow. The match is exact in case and spacing. With no errors
// the answer is false.
bool Mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const auto& e : errors)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

class RowFormChecksTest : public ::testing::TestWithParam<Case> {};

// Holds each expected text against both error lists: it must turn up for the faulty form and be
// absent for the sound one. Other errors in either list do not fail the test, so the small rows
// may leave out fields that have nothing to do with their case.
TEST_P(RowFormChecksTest, FaultyFormIsReportedAndTheReadFormIsNot) {
    const Case& c = GetParam();
    std::vector<std::string> faulty = ProblemsOf(c.type, c.faulty);
    std::vector<std::string> sound = ProblemsOf(c.type, c.sound);
    for (const auto& text : c.reported) {
        // EXPECT lets the loop go on after a failure, so one run shows each text that is missing.
        // The message prints the whole error list, which tells a reworded error from one that was
        // not raised.
        EXPECT_TRUE(Mentions(faulty, text)) << c.what << ": " << text << "\n"
                                            << ::testing::PrintToString(faulty);
        EXPECT_FALSE(Mentions(sound, text)) << c.what << ": " << text << "\n"
                                            << ::testing::PrintToString(sound);
    }
}

// The fields are pasted in after a comma, so they must be at least one JSON member, without a
// comma of their own at either end. The row is Talents[0], which is why the expected texts begin
// with that place.
std::string Talent(const std::string& fields) {
    return R"({"Talents": [{"Id": 1, "Quality": "White", )" + fields + "}]}";
}

// Takes zero or more buff objects separated by commas. Their order gives the index in the expected
// text: the third buff passed in is reported as BaseItemList[0].BuffDatas[2]. The tree event and
// reunion cases share it, as both tables nest their buffs this way.
std::string TreeEvent(const std::string& buffs) {
    return R"({"BaseItemList": [{"Id": 1, "BuffDatas": [)" + buffs + "]}]}";
}

// Builds two grades and varies the value of the second alone. With top 2 the error points at
// GradeConfigs[1], the highest grade present; with top 0 it is gone, while the first grade keeps
// its value of 1 in both forms and is not part of the expected text.
std::string MissionHall(int top) {
    return R"({"BaseItemList": [{"Type": "SectMissionHall", "GradeConfigs": [
        {"Level": 1, "GradeEffect": [{"Type": "AddSectMissionReserve", "Value": 1}]},
        {"Level": 2, "GradeEffect": [{"Type": "AddSectMissionReserve", "Value": )" +
           std::to_string(top) + "}]}]}]}";
}

// Places one effect object at BaseItemList[0].OptionDatas[0].Options[0], the path the roam cases
// expect. The effect must bring its own braces and its $type.
std::string RoamOption(const std::string& effect) {
    return R"({"Type": "Normal", "BaseItemList": [{"Id": 1, "OptionDatas": [{"Options": [)" + effect +
           "]}]}]}";
}

// The number goes in bare and the sex between quotes, so 28 and Female give "RoleNum": 28,
// "RoleSex": "Female". Both are parameters because the same portrait can be sound for one sex and
// faulty for the other, as the two cases with 32 show.
std::string PayingRole(int num, const char* sex) {
    return R"({"BaseItemList": [{"Id": 1, "RoleNum": )" + std::to_string(num) + R"(, "RoleSex": ")" + sex +
           R"("}]})";
}

// Each case lists its description, table type, faulty JSON, sound JSON and expected texts, in the
// order of the struct's fields. No name generator is given, so gtest numbers the cases and
// inserting one shifts the numbers after it; the description in the failure message identifies a
// case. For the reward row, Count 1 with two rewards leaves one reward past the count and is
// reported, while Count 2 covers both. For the discount, 0.9 is reported and 90 is the percentage
// form.
INSTANTIATE_TEST_SUITE_P(
    Tables, RowFormChecksTest,
    ::testing::Values(
        Case{"lifetime as a percentage of the yearly change",
             ConfigType::TalentConfig,
             Talent(R"("TalentBuffs": [{"Type": "LifeTimeIncSpeed", "Value": -3, "IsPercent": true}])"),
             Talent(R"("Rewards": [{"RewardType": "ExtraAttribute", "Value": 4, "AttrType": "LifeTime"}])"),
             {"Talents[0].TalentBuffs[0].Type: a percentage of the yearly lifetime change"}},
        Case{"a weather draining lifetime by a percentage",
             ConfigType::EnvironmentConfig,
             R"({"BaseItemList": [{"Id": 4, "WeatherType": "SpWeatherNineSun",
                 "Buffs": [{"Type": "LifeTimeIncSpeed", "Value": 50, "IsPercent": true}]}],
                 "WeatherPowerParts": [{"WeatherType": "SpWeatherNineSun", "Power": 0}]})",
             R"({"BaseItemList": [{"Id": 4, "WeatherType": "SpWeatherNineSun",
                 "Buffs": [{"Type": "LifeTimeIncSpeed", "Value": -1}]}],
                 "WeatherPowerParts": [{"WeatherType": "SpWeatherNineSun", "Power": 0}]})",
             {"BaseItemList[0].Buffs[0].Type: a percentage of the yearly lifetime change"}},
        Case{"an experience-limit buff",
             ConfigType::TalentConfig,
             Talent(R"("TalentBuffs": [{"Type": "ExpLimit", "Value": 10, "IsPercent": true}])"),
             Talent(R"("TalentBuffs": [{"Type": "ExpIncSpeed", "Value": 8, "IsPercent": true}])"),
             {"Talents[0].TalentBuffs[0].Type: no rule reads ExpLimit"}},
        Case{"a discount as a fraction and clicks as a fraction",
             ConfigType::TalentConfig,
             Talent(R"("SpecialRewards": [{"SpecialType": "ShopDiscount", "Value": 0.9},
                                          {"SpecialType": "ClicksPerYear", "Multiplicity": 0.5}])"),
             Talent(R"("SpecialRewards": [{"SpecialType": "ShopDiscount", "Value": 90},
                                          {"SpecialType": "ClicksPerYear", "Multiplicity": 5}])"),
             {"Talents[0].SpecialRewards[0].Value: the discount is a percentage",
              "Talents[0].SpecialRewards[1].Multiplicity: a number of practice clicks a year"}},
        Case{"tree rewards where nothing reads them",
             ConfigType::TreeEventConfig,
             TreeEvent(R"({"Type": "HerbYear", "Value": 0, "Rewards": [{"RewardType": "Exp", "Value": 200}]},
                          {"Type": "RandAdd", "Value": 1, "Rewards": [{"RewardType": "Box", "Value": 1}]},
                          {"Type": "EquipUpgrade", "Value": 2})"),
             TreeEvent(R"({"Type": "HerbYear", "Value": 30},
                          {"Type": "RandAdd", "Value": 1, "Rewards": [{"RewardType": "Elixir", "Value": 1}]},
                          {"Type": "EquipUpgrade", "Value": 1})"),
             {"BaseItemList[0].BuffDatas[0].Rewards: only a RandAdd buff reads rewards",
              "BaseItemList[0].BuffDatas[1].Rewards[0].RewardType: a tree buries",
              "BaseItemList[0].BuffDatas[2].Value: an upgrade buff upgrades once"}},
        Case{
            "a reunion whose reward nothing reads",
            ConfigType::ReunionTreeConfig,
            TreeEvent(R"({"Type": "Tabu", "Value": 0, "Rewards": [{"RewardType": "Money", "Value": 300}]})"),
            TreeEvent(R"({"Type": "RandAdd", "Value": 1, "Rewards": [{"RewardType": "Xinfa", "Value": 1}]})"),
            {"BaseItemList[0].BuffDatas[0].Rewards: only a RandAdd buff reads rewards"}},
        Case{"pests and drought on a countdown",
             ConfigType::TreeConfig,
             R"({"BaseItemList": [{"Id": 1, "StateDatas": [
                 {"Type": "PestOrDry", "Value": -3, "IsDuration": true, "Duration": 30}]}]})",
             R"({"BaseItemList": [{"Id": 1, "StateDatas": [{"Type": "PestOrDry", "Value": -3}]}]})",
             {"BaseItemList[0].StateDatas[0].IsDuration: pests and drought end by watering"}},
        Case{"a compensation band below the join level of its sects",
             ConfigType::SectConfig,
             R"({"SectCompensations": [{"SectLv": "Four", "LowLv": 2, "HighLv": 3}]})",
             R"({"SectCompensations": [{"SectLv": "Four", "LowLv": 3, "HighLv": 4}]})",
             {"SectCompensations[0].LowLv: 2, but its sects take practice level 3 to join"}},
        Case{"a sect event without effects",
             ConfigType::SectEventConfig,
             R"({"BaseItemList": [{"Id": 9, "SectEffects": []}]})",
             R"({"BaseItemList": [{"Id": 9, "SectEffects": [{"Type": "ValueFixChanged", "Value": 0}]}]})",
             {"BaseItemList[0].SectEffects: none, so its records are never trimmed"}},
        Case{"missions of the mission hall's top grade",
             ConfigType::SectFacilityConfig,
             MissionHall(2),
             MissionHall(0),
             {"BaseItemList[0].GradeConfigs[1].GradeEffect[0].Value: the top grade's missions"}},
        Case{"a reward row with buffs and rows past its count",
             ConfigType::RoamEventConfig,
             RoamOption(R"({"$type": "GetRewardOptionEffectData", "OptionType": "GetReward", "Count": 1,
                 "Rewards": [{"RewardType": "Material", "Value": 2}, {"RewardType": "Elixir", "Value": 1}],
                 "Buffs": [{"Type": "ExpIncSpeed", "Value": 10}]})"),
             RoamOption(R"({"$type": "GetRewardOptionEffectData", "OptionType": "GetReward", "Count": 2,
                 "Rewards": [{"RewardType": "Material", "Value": 2}, {"RewardType": "Elixir", "Value": 1}]})"),
             {"BaseItemList[0].OptionDatas[0].Options[0].Buffs: a reward row applies no buffs",
              "BaseItemList[0].OptionDatas[0].Options[0].Count: 1 sure rewards come first, so the 1 after "
              "them"}},
        Case{
            "duel items in forms the duel does not read",
            ConfigType::ApoEquipConfig,
            R"({"BaseItemList": [
                 {"Id": 1, "EquipType": "Usable", "RewardData": [{"AttrType": "Hp", "Value": 30, "IsPercent": true}]},
                 {"Id": 6, "EquipType": "Usable", "SpeEffectDatas": [{"EffectType": "AtkByHpLimit", "Value": 0.05}]},
                 {"Id": 8, "EquipType": "Buff", "BuffData": [{"AttrType": "Def", "Value": 6, "RemoveAfterBattle": true}]}]})",
            R"({"BaseItemList": [
                 {"Id": 1, "EquipType": "Usable", "RewardData": [{"AttrType": "Hp", "Value": 50}]},
                 {"Id": 6, "EquipType": "Buff", "SpeEffectDatas": [{"EffectType": "AtkByHpLimit", "Value": 5}]},
                 {"Id": 8, "EquipType": "Buff", "BuffData": [{"AttrType": "Def", "Value": 6}]}]})",
            {"BaseItemList[0].RewardData[0].IsPercent: a percentage of Hp scales the hit points left",
             "BaseItemList[1].EquipType: Usable, but its only effect acts while it is held",
             "BaseItemList[1].SpeEffectDatas[0].Value: AtkByHpLimit is a percent",
             "BaseItemList[2].BuffData[0].RemoveAfterBattle: a held buff lasts as long as the item is held"}},
        Case{"a duel note without arguments",
             ConfigType::ApoBattleNoteConfig,
             R"({"BaseItemList": [{"Id": 6, "Info": "tide"}]})",
             R"({"BaseItemList": [{"Id": 6, "Info": "{0}", "Args": [{"$type": "ApoBattleArgs", "Index": 0,
                 "ParaType": "Attacker"}]}]})",
             {"BaseItemList[0].Args: none, so the note shows an empty line"}},
        Case{"a ticket showing another price than the town's",
             ConfigType::RoamEventConfig,
             RoamOption(R"({"$type": "TownTicketOptionEffectData", "OptionType": "Ticket", "Cost": 500})"),
             RoamOption(R"({"$type": "TownTicketOptionEffectData", "OptionType": "Ticket", "Cost": 1500})"),
             {"BaseItemList[0].OptionDatas[0].Options[0].Cost: 500 shown, the town charges 1500"}},
        Case{"an auction lot of a type the auction does not make",
             ConfigType::AuctionConfig,
             R"({"AuctionItems": [{"Type": "Gongfa", "Rate": 1, "ItemQualities": [{"Quality": "Blue"}]}]})",
             R"({"AuctionItems": [{"Type": "Xinfa", "Rate": 1, "ItemQualities": [{"Quality": "Blue"}]}]})",
             {"AuctionItems[0].Type: Gongfa, which the auction turns into a white herb"}},
        Case{"shop goods no shop rolls and a credit level never reached",
             ConfigType::ShopConfig,
             R"({"Datas": [{"ShopItemQuality": "First", "Parts": [{"ShopItemType": "Herb"}]}],
                 "CreditDatas": [{"Lv": 2}, {"Lv": 3}]})",
             R"({"Datas": [{"ShopItemQuality": "First", "Parts": [{"ShopItemType": "Equip"}]}],
                 "CreditDatas": [{"Lv": 2}]})",
             {"Datas[0].Parts[0].ShopItemType: Herb, which no shop rolls",
              "CreditDatas[1].Lv: 3, above the top credit level 2"}},
        Case{"a trade offer of a type that renews nothing",
             ConfigType::TransactionItemConfig,
             R"({"BaseItemList": [{"Parts": [{"TransactionItemType": "Xinfa"}]}]})",
             R"({"BaseItemList": [{"Parts": [{"TransactionItemType": "Equip"}]}]})",
             {"BaseItemList[0].Parts[0].TransactionItemType: Xinfa, which renews no offer"}},
        Case{"a roam enemy template that is no enemy",
             ConfigType::CharacterTemplateConfig,
             R"({"Datas": [{"Id": 3, "Role": "PlayerPartner"}, {"Id": 4, "Role": "Enemy"}]})",
             R"({"Datas": [{"Id": 3, "Role": "Enemy"}, {"Id": 4, "Role": "Enemy"}]})",
             {"Datas[0].Role: template 3 is a roam battle's enemy"}},
        Case{"a special role on a portrait creation never draws",
             ConfigType::PayingRoleConfig,
             PayingRole(28, "Female"),
             PayingRole(25, "Female"),
             {"BaseItemList[0].RoleNum: 28 is a portrait creation never draws"}},
        Case{"a female special role on the always-male portrait",
             ConfigType::PayingRoleConfig,
             PayingRole(32, "Female"),
             PayingRole(32, "Male"),
             {"BaseItemList[0].RoleNum: 32 is a portrait creation never draws"}}));

// A duel reward of equipment names a quality and tags some piece carries.
TEST(RowFormChecksAcrossTablesTest, DuelRewardEquipmentOfAQualityThatExists) {
    // Runs both tables through load and check with the given reward quality and tells whether the
    // equipment message was raised. The equipment row stays the same, so the quality is all that
    // differs between two calls.
    auto problems = [](const char* quality) {
        std::vector<std::string> errors;
        std::vector<ConfigLoader::Loaded> loaded;
        // The first literal is wrapped in std::string because + cannot join two plain character
        // pointers. The quality lands between the quotes left open before it and closed after it.
        const std::pair<ConfigType, std::string> sources[] = {
            {ConfigType::ApoBattleRewardConfig,
             std::string(R"({"BaseItemList": [{"Id": 5, "MinWin": 3, "MaxWin": 3, "Rewards": [
                 {"RewardType": "Equip", "Value": 1, "Quality": ")") +
                 quality + R"(", "Tags": ["ApoReward"]}]}]})"},
            {ConfigType::EquipConfig,
             R"({"EquipItamDatas": [{"Id": 105, "EquipQuality": "Red", "Tags": ["ApoReward"]}]})"}};
        for (const auto& [type, json] : sources) {
            std::string source(ConfigTypeName(type));
            auto table = ConfigLoader::LoadTable(ConfigSchema::Game(), type, json, source, errors);
            // Both tables go into one list before the check runs, since the rule compares a row of
            // one with the rows of the other. Checking them inside the loop would show it one
            // table at a time.
            if (table) loaded.push_back({type, source, table});
        }
        ConfigLoader::CheckTables(ConfigSchema::Game(), loaded, errors);
        // Looks for this one message, table name included; any other problem of these short rows
        // is ignored.
        return Mentions(errors,
                        "ApoBattleRewardConfig: BaseItemList[0].Rewards[0]: no equipment of its quality");
    };
    // The one piece of equipment is Red and tagged ApoReward. A Purple reward with that tag finds
    // no piece and is reported.
    EXPECT_TRUE(problems("Purple"));
    // Red matches the piece in both quality and tag. Since the Purple call raises the message from
    // otherwise equal rows, its absence here comes from the match.
    EXPECT_FALSE(problems("Red"));
}

}  // namespace
}  // namespace config_tests
