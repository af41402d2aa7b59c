// The roam building and event queries over small tables of their own, on both maps.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/ApoBattleData.h"
#include "config/tables/ApoRewardOptionData.h"
#include "config/tables/DialogOptionEffectData.h"
#include "config/tables/EventOptionEffectData.h"
#include "config/tables/GetRewardOptionEffectData.h"
#include "config/tables/HawkerShopOptionEffectData.h"
#include "config/tables/RoamAddFriend.h"
#include "config/tables/RoamBattle.h"
#include "config/tables/RoamBuildingConfig.h"
#include "config/tables/RoamDance.h"
#include "config/tables/RoamEventConfig.h"
#include "config/tables/RoamFish.h"
#include "config/tables/RoamInspiration.h"
#include "config/tables/RoamMonsterBat.h"
#include "config/tables/SocialWords.h"
#include "config/tables/TownTicketOptionEffectData.h"
#include "engine/core/Log.h"
#include "tests/config/tables/RoamTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Enough draws for the tests that expect a complete set of outcomes: with two equally likely
// results, a given one stays out of 300 draws with chance 1 in 2^300.
constexpr int kDraws = 300;
// RoamDialogWordsTest counts the debug messages by this text. It has to match what the lookup
// logs; with another wording the count is 0 and the cases that expect a message fail.
constexpr const char* kDialogFailed = "读取云游事件对话配置出错";

// Buildings of ids firstId.. with the given event ids each.
std::string Buildings(int count, const std::string& mapType = "Normal", const std::string& eventIds = "[]",
                      int firstId = 1) {
    // Writes mapType on the table and on each row, since the table check compares both with the
    // map. Each row has a FrontName because the check reports an empty one. eventIds goes in as a
    // ready JSON array, the same for each building. A count of 0 gives a table without rows.
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += std::string(i ? "," : "") + R"({"Id": )" + std::to_string(firstId + i) + R"(, "Name": "楼)" +
                std::to_string(firstId + i) + R"(", "RoamType": ")" + mapType + R"(", "RoamEventIds": )" +
                eventIds + R"(, "FrontName": ["东"]})";
    return R"({"RoamType": ")" + mapType + R"(", "BaseItemList": [)" + rows + "]}";
}

// The map stands on the table alone, as Type. The rows go in as they are, commas included, and an
// empty string makes a table without events.
std::string Events(const std::string& rows, const std::string& mapType = "Normal") {
    return R"({"Type": ")" + mapType + R"(", "BaseItemList": [)" + rows + "]}";
}

std::vector<int> IdsOf(const std::vector<std::shared_ptr<RoamBuildingData>>& rows) {
    std::vector<int> ids;
    for (const auto& r : rows) ids.push_back(r ? r->Id : -1);
    return ids;
}

// One draw and what must hold for it. An empty size stands for nullopt and 0 for an empty list,
// two answers the query keeps apart. distinct set to false claims nothing: repeats are then
// allowed but not demanded.
struct BuildingCase {
    const char* what;
    int rows;
    int count;
    bool canDup;
    bool isApo;
    std::optional<std::size_t> size;  // nothing: the query gives nothing
    bool distinct;
};

class RandRoamBuildingTest : public RoamTableTest, public ::testing::WithParamInterface<BuildingCase> {};

TEST_P(RandRoamBuildingTest, DrawsFromTheMapsBuildings) {
    const BuildingCase& c = GetParam();
    // The other map holds buildings of other ids, so a draw from the wrong table shows.
    Load(c.isApo ? ConfigType::ApoBuildingConfig : ConfigType::RoamBuildingConfig,
         Buildings(c.rows, c.isApo ? "Apotheosis" : "Normal"));
    // These ids start at 100 and so fall outside 1 to c.rows, the range checked below.
    Load(c.isApo ? ConfigType::RoamBuildingConfig : ConfigType::ApoBuildingConfig,
         Buildings(3, c.isApo ? "Normal" : "Apotheosis", "[]", 100));
    for (int draw = 0; draw < 50; ++draw) {
        auto got = ConfigDataMgr::GetRandRoamBuilding(c.count, c.canDup, c.isApo);
        ASSERT_EQ(got.has_value(), c.size.has_value()) << c.what;
        if (!got) continue;
        auto ids = IdsOf(*got);
        ASSERT_EQ(ids.size(), *c.size) << c.what;
        for (int id : ids) EXPECT_TRUE(id >= 1 && id <= c.rows) << c.what << " " << id;
        if (c.distinct) {
            EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << c.what;
        }
    }
}

// Without repeats the count is capped at the number of buildings: three of two gives 2. With
// repeats one building fills all three places. A count of 0 or -2 gives an empty list, while a map
// without buildings gives nullopt with and without repeats.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandRoamBuildingTest,
    ::testing::Values(BuildingCase{"three of five, different", 5, 3, false, false, 3u, true},
                      BuildingCase{"three of two: both", 2, 3, false, false, 2u, true},
                      BuildingCase{"one building three times", 1, 3, true, false, 3u, false},
                      BuildingCase{"repeats allowed, count 0", 4, 0, true, false, 0u, false},
                      BuildingCase{"repeats allowed, negative count", 4, -2, true, false, 0u, false},
                      BuildingCase{"no repeats, count 0", 4, 0, false, false, 0u, false},
                      BuildingCase{"a map without buildings", 0, 3, false, false, std::nullopt, false},
                      BuildingCase{"the duel map", 4, 4, false, true, 4u, true},
                      BuildingCase{"the duel map without buildings", 0, 2, true, true, std::nullopt, false}));

TEST_F(RoamTableTest, TwoBuildingsComeInEitherOrder) {
    Load(ConfigType::RoamBuildingConfig, Buildings(2));
    std::set<std::vector<int>> orders;
    // Asks for three of two buildings, so both come back; the expected set holds both orders,
    // which a list handed back in table order would not give.
    for (int i = 0; i < kDraws; ++i)
        orders.insert(IdsOf(*ConfigDataMgr::GetRandRoamBuilding(3, false, false)));
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{1, 2}, {2, 1}}));
}

// No table is loaded: the draw throws, where a loaded table without rows gives nullopt. The plain
// getter gives null.
TEST_F(RoamTableTest, ABuildingTableIsNeededForTheDraw) {
    EXPECT_THROW(ConfigDataMgr::GetRandRoamBuilding(1, true, false), ConfigQueryError);
    EXPECT_EQ(ConfigDataMgr::GetRoamBuildingConfig(), nullptr);
}

// Both maps have an event 1 under different names, so a lookup in the wrong table shows in the
// name. Event 2 stands only in the normal table, 3 only in the duel table.
constexpr const char* kNormalEvents = R"({"Id": 1, "Name": "甲"}, {"Id": 2, "Name": "乙"})";
constexpr const char* kDuelEvents = R"({"Id": 1, "Name": "封神甲"}, {"Id": 3, "Name": "封神丙"})";

TEST_F(RoamTableTest, LookupsReadTheTableOfTheMap) {
    Load(ConfigType::RoamBuildingConfig, Buildings(2));
    // Starts at id 0, so the duel map has 0 and 1 and the normal map 1 and 2. Id 0 is found on the
    // duel map only.
    Load(ConfigType::ApoBuildingConfig, Buildings(2, "Apotheosis", "[]", 0));
    Load(ConfigType::RoamEventConfig, Events(kNormalEvents));
    Load(ConfigType::ApoEventConfig, Events(kDuelEvents, "Apotheosis"));

    EXPECT_EQ(ConfigDataMgr::GetAimRoamBuildingById(2, false)->Name, "楼2");
    EXPECT_EQ(ConfigDataMgr::GetAimRoamBuildingById(0, false), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetAimRoamBuildingById(0, true)->Name, "楼0");
    EXPECT_EQ(ConfigDataMgr::GetApoBuildingConfig()->RoamType, RoamType::Apotheosis);

    EXPECT_EQ(ConfigDataMgr::GetRoamEventById(1, false)->Name, "甲");
    EXPECT_EQ(ConfigDataMgr::GetRoamEventById(1, true)->Name, "封神甲");
    EXPECT_EQ(ConfigDataMgr::GetRoamEventById(3, false), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetApoEventConfig()->Type, RoamType::Apotheosis);

    // An empty entry holds the place of an id without a row.
    auto events = ConfigDataMgr::GetRoamEventDatasByIds({3, 1, 2, 1}, false);
    // The result follows the request in order and length: {3, 1, 2, 1} gives nothing, 甲, 乙 and 甲
    // again. Event 3 has a row on the duel map, but isn't taken from there.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], nullptr);
    EXPECT_EQ(events[1]->Name, "甲");
    EXPECT_EQ(events[2]->Name, "乙");
    EXPECT_EQ(events[3], events[1]);
    EXPECT_TRUE(ConfigDataMgr::GetRoamEventDatasByIds({}, true).empty());
}

TEST_F(RoamTableTest, TheRandomEventComesFromTheNormalMap) {
    Load(ConfigType::RoamEventConfig, Events(kNormalEvents));
    Load(ConfigType::ApoEventConfig, Events(kDuelEvents, "Apotheosis"));
    std::set<std::string> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(ConfigDataMgr::GetRandomRoamEvent()->Name);
    EXPECT_EQ(seen, (std::set<std::string>{"甲", "乙"}));

    Reload(ConfigType::RoamEventConfig, Events(""));
    EXPECT_EQ(ConfigDataMgr::GetRandomRoamEvent(), nullptr);
}

// Event 1 is open to all, 2 to professions 1 and 2, 3 is limited to no profession at all.
constexpr const char* kLimitedEvents =
    R"({"Id": 1, "Name": "众"}, {"Id": 2, "Name": "体气", "IsProLimit": true, "Profession": [1, 2]},
       {"Id": 3, "Name": "无人", "IsProLimit": true, "Profession": []})";

// Sums up a random draw as the set of ids it gives over kDraws calls. A null result is kept as -1,
// so an expected set without -1 also says that the draw never came back empty.
std::set<int> EventIdsDrawn(const std::function<std::shared_ptr<RoamEventData>()>& draw) {
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        auto e = draw();
        seen.insert(e ? e->Id : -1);
    }
    return seen;
}

struct ProfessionCase {
    int profession;
    std::set<int> expected;
};

class RoamEventByProfessionTest : public RoamTableTest,
                                  public ::testing::WithParamInterface<ProfessionCase> {};

TEST_P(RoamEventByProfessionTest, OnlyEventsTheProfessionAllows) {
    const ProfessionCase& c = GetParam();
    Load(ConfigType::RoamBuildingConfig, Buildings(1, "Normal", "[1, 2, 3]"));
    Load(ConfigType::RoamEventConfig, Events(kLimitedEvents));
    // GetRandRoamEventById takes the profession from the player, GetRandRoamEventByPro from its
    // argument. Both get the same value here and so must give the same set.
    player.professionId = c.profession;
    EXPECT_EQ(EventIdsDrawn([] { return ConfigDataMgr::GetRandRoamEventById(1, false); }), c.expected);
    auto building = ConfigDataMgr::GetAimRoamBuildingById(1, false);
    EXPECT_EQ(EventIdsDrawn([&] {
                  return ConfigDataMgr::GetRandRoamEventByPro(building.get(), c.profession, false, {});
              }),
              c.expected);
}

// Event 1 has no limit and so appears for all three. Event 2 joins for 1 and 2. Event 3 is in the
// building's list but never expected, because a limit with no professions shuts out everyone.
INSTANTIATE_TEST_SUITE_P(Professions, RoamEventByProfessionTest,
                         ::testing::Values(ProfessionCase{0, {1}}, ProfessionCase{1, {1, 2}},
                                           ProfessionCase{2, {1, 2}}));

TEST_F(RoamTableTest, EventDrawsGiveNothingWithoutBuildingOrEvents) {
    Load(ConfigType::RoamBuildingConfig, Buildings(1, "Normal", "[]"));
    Load(ConfigType::ApoBuildingConfig, Buildings(1, "Apotheosis", "[3]"));
    Load(ConfigType::RoamEventConfig, Events(kLimitedEvents));
    Load(ConfigType::ApoEventConfig, Events(kLimitedEvents, "Apotheosis"));
    // Three ways to nothing: no building of id 9, building 1 with an empty event list, and further
    // down a duel building whose single event 3 is open to nobody. All give null, none throws.
    EXPECT_EQ(ConfigDataMgr::GetRandRoamEventById(9, false), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandRoamEventById(1, false), nullptr);
    // Only an event that nobody may meet.
    EXPECT_EQ(ConfigDataMgr::GetRandRoamEventById(1, true), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetRandRoamEventByPro(nullptr, 0, false, {}), nullptr);
}

TEST_F(RoamTableTest, AnEventIdWithoutARowMakesTheDrawsFail) {
    // Event 7 has no row, though event 1 is open to everyone. A single call has to throw, so the
    // bad id may not be skipped or left to the chance of being drawn. GetRoamEventDatasByIds, by
    // contrast, gives an empty entry for such an id.
    Load(ConfigType::RoamBuildingConfig, Buildings(1, "Normal", "[1, 7]"));
    Load(ConfigType::RoamEventConfig, Events(kLimitedEvents));
    EXPECT_THROW(ConfigDataMgr::GetRandRoamEventById(1, false), ConfigQueryError);
    auto building = ConfigDataMgr::GetAimRoamBuildingById(1, false);
    EXPECT_THROW(ConfigDataMgr::GetRandRoamEventByPro(building.get(), 0, false, {}), ConfigQueryError);
}

TEST_F(RoamTableTest, TheEventDrawOfTheBuildingNeedsThePlayer) {
    Load(ConfigType::RoamBuildingConfig, Buildings(1, "Normal", "[1]"));
    Load(ConfigType::RoamEventConfig, Events(kLimitedEvents));
    // Takes away the source of the player's profession. Building and event are in place and event
    // 1 has no limit, yet the draw has to fail.
    Halvoran::Config::IRoamQueryContext::Install(nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandRoamEventById(1, false), ConfigQueryError);
}

TEST_F(RoamTableTest, EventsFoundAreLeftOutOnTheDuelMapOnly) {
    constexpr const char* kOpen = R"({"Id": 1}, {"Id": 2}, {"Id": 3})";
    Load(ConfigType::RoamBuildingConfig, Buildings(1, "Normal", "[1, 2, 3]"));
    Load(ConfigType::ApoBuildingConfig, Buildings(1, "Apotheosis", "[1, 2, 3]"));
    Load(ConfigType::RoamEventConfig, Events(kOpen));
    Load(ConfigType::ApoEventConfig, Events(kOpen, "Apotheosis"));
    auto normal = ConfigDataMgr::GetAimRoamBuildingById(1, false);
    auto duel = ConfigDataMgr::GetAimRoamBuildingById(1, true);
    // With 1 and 3 found, the duel map has only event 2 left. The normal map gets the same list
    // and ignores it.
    std::vector<int32_t> found{1, 3};

    EXPECT_EQ(EventIdsDrawn([&] { return ConfigDataMgr::GetRandRoamEventByPro(duel.get(), 0, true, found); }),
              std::set<int>{2});
    EXPECT_EQ(
        EventIdsDrawn([&] { return ConfigDataMgr::GetRandRoamEventByPro(normal.get(), 0, false, found); }),
        (std::set<int>{1, 2, 3}));
    // With all three found nothing is left, so the draw gives null. The same building serves all
    // the duel draws: if one removed ids from its list, the later ones would choose from fewer
    // events.
    EXPECT_EQ(ConfigDataMgr::GetRandRoamEventByPro(duel.get(), 0, true, {1, 2, 3}), nullptr);
    // The building's own list is left as it was.
    EXPECT_EQ(duel->RoamEventIds, (std::vector<int32_t>{1, 2, 3}));
}

// One event per case: option buttons and first effects, looked up on the LeftBtn.
struct DialogCase {
    const char* what;
    std::string event;
    // found tells whether a list comes back, logs whether the failure message is written. Both are
    // false when there is no such event or it has no options; an event whose options don't lead to
    // a dialogue gives null and one message.
    bool found;
    bool logs;
};

class RoamDialogWordsTest : public RoamTableTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(RoamDialogWordsTest, TheWordsOfTheOptionsFirstEffect) {
    const DialogCase& c = GetParam();
    Load(ConfigType::RoamEventConfig, Events(c.event));
    // The duel table has a dialogue of one line under the same id 5. The lookup must read the
    // normal map: a list from here would have the wrong size, and in the case with event 6 it
    // would be found where nothing should be.
    Load(ConfigType::ApoEventConfig, Events(R"({"Id": 5, "OptionDatas": [{"Options": [
        {"$type": "DialogOptionEffectData", "Words": [{"Words": "封神"}]}]}]})",
                                            "Apotheosis"));
    // Set up after the loads, so that their messages stay out of the count.
    engine::LogCapture log;
    auto* words = ConfigDataMgr::GetRoamEventDialogWordsById(5, ConfirmButtonType::LeftBtn);
    EXPECT_EQ(words != nullptr, c.found) << c.what;
    if (words && c.found) {
        ASSERT_EQ(words->size(), 2u) << c.what;
        EXPECT_TRUE((*words)[0].IsLeftRole);
        EXPECT_EQ((*words)[1].Words, "再会");
        // The table's own list.
        EXPECT_EQ(words, ConfigDataMgr::GetRoamEventDialogWordsById(5, ConfirmButtonType::LeftBtn));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, kDialogFailed), c.logs ? 1 : 0) << c.what << log.Dump();
}

constexpr const char* kDialog =
    R"({"$type": "DialogOptionEffectData", "Words": [{"IsLeftRole": true, "Words": "你好"}, {"Words": "再会"}]})";

// The lookup goes in two steps: the first option of the button, whatever its place among the
// options, then that option's first effect. A dialogue in the button's second option or in second
// place among the effects isn't reached, and gives null and a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoamDialogWordsTest,
    ::testing::Values(
        DialogCase{
            "a dialogue on the button after an option of the other button",
            R"({"Id": 5, "OptionDatas": [{"ConfirmBtnType": "RightBtn", "Options": [{"$type": "RoamFish"}]},
                       {"ConfirmBtnType": "LeftBtn", "Options": [)" +
                std::string(kDialog) + "]}]}",
            true, false},
        DialogCase{"only the first option of the button counts",
                   R"({"Id": 5, "OptionDatas": [{"Options": [{"$type": "RoamFish"}]}, {"Options": [
                       {"$type": "DialogOptionEffectData", "Words": [{"Words": "不读"}]}]}]})",
                   false, true},
        DialogCase{
            "the first effect is a reward",
            R"({"Id": 5, "OptionDatas": [{"Options": [{"$type": "GetRewardOptionEffectData", "Count": 1},
                       {"$type": "DialogOptionEffectData"}]}]})",
            false, true},
        DialogCase{"no option on the button",
                   R"({"Id": 5, "OptionDatas": [{"ConfirmBtnType": "RightBtn", "Options": [
                       {"$type": "DialogOptionEffectData"}]}]})",
                   false, true},
        DialogCase{"an option without effects", R"({"Id": 5, "OptionDatas": [{"OptionInfo": "空"}]})", false,
                   true},
        DialogCase{"an event without options", R"({"Id": 5})", false, false},
        DialogCase{"no event of the id on the normal map", R"({"Id": 6})", false, false}));

TEST_F(RoamTableTest, EveryEffectKindLoadsAsItsOwnClass) {
    // $type picks the class to build, while OptionType is an ordinary field beside it. The effects
    // stand in the order of the RoamOptionType values, which the index check below needs; a new
    // kind has to go in at its own place.
    Load(ConfigType::RoamEventConfig, Events(R"({"Id": 1, "OptionDatas": [{"OptionType": "Confirm",
        "ConfirmBtnType": "RightBtn", "OptionInfo": "去", "UpInfo": "上", "Options": [
        {"$type": "DialogOptionEffectData", "OptionType": "Dialog", "Words": [{"Words": "嗨"}], "Count": 2,
         "Rewards": [{"RewardType": "Money", "Value": 5}], "Buffs": [{"Type": "Def", "Value": 3}]},
        {"$type": "TownTicketOptionEffectData", "OptionType": "Ticket", "Cost": 500},
        {"$type": "HawkerShopOptionEffectData", "OptionType": "HawkerShop", "ShopType": "FishCoinShp"},
        {"$type": "GetRewardOptionEffectData", "OptionType": "GetReward", "Count": 1,
         "Rewards": [{"RewardType": "Exp", "Value": 9}]},
        {"$type": "RoamAddFriend", "OptionType": "AddFriend"},
        {"$type": "RoamFish", "OptionType": "Fish"},
        {"$type": "RoamBattle", "OptionType": "Battle", "Count": 1,
         "BattleEndDatas": [{"Type": "Win", "Rewards": [{"RewardType": "Money", "Value": 1}]}, {"Type": "Draw"}]},
        {"$type": "RoamMonsterBat", "OptionType": "MonsterBat"},
        {"$type": "RoamInspiration", "OptionType": "Inspiration", "IsApo": true,
         "ApoRewardData": [{"Value": 4, "AttrType": "Def"}]},
        {"$type": "RoamDance", "OptionType": "RoamDance", "ApoRewardData": [{"IsAttr": false, "ItemType": "Add"}]},
        {"$type": "EventOptionEffectData", "OptionType": "Event", "RoamEventGuid": "abc"},
        {"$type": "ApoBattleData", "OptionType": "ApoBattle",
         "BattleEndDatas": [{"Type": "Lose", "ApoRewardData": [{"Value": -10, "AttrType": "Hp"}]}]},
        {"$type": "ApoRewardOptionData", "OptionType": "ApoReward", "Count": 2, "CanDup": true,
         "Rewards": [{"IsAttr": false, "ItemType": "Atk"}]}]}]})"));
    // The shared_ptr returned here is a temporary that ends with this statement; the reference
    // stays good because the table still holds the event.
    const auto& option = ConfigDataMgr::GetRoamEventById(1, false)->OptionDatas.at(0);
    EXPECT_EQ(option.OptionType, RoamEventOptionType::Confirm);
    EXPECT_EQ(option.ConfirmBtnType, ConfirmButtonType::RightBtn);
    EXPECT_EQ(option.UpInfo, "上");
    const auto& e = option.Options;
    ASSERT_EQ(e.size(), 13u);
    // Position and enum value must agree: Dialog is 0, RoamDance 9 and ApoReward 12.
    for (std::size_t i = 0; i < e.size(); ++i)
        EXPECT_EQ(static_cast<int>(e[i]->OptionType), static_cast<int>(i));

    auto* dialog = dynamic_cast<DialogOptionEffectData*>(e[0].get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Count, 2);
    EXPECT_EQ(dialog->Rewards.at(0).RewardType, RewardType::Money);
    EXPECT_EQ(dialog->Buffs.at(0).Type, AttributeType::Def);
    // A cast to a reference throws std::bad_cast for a wrong class and so fails the test by
    // itself; the casts to a pointer give null and need a check.
    EXPECT_EQ(dynamic_cast<TownTicketOptionEffectData&>(*e[1]).Cost, 500);
    EXPECT_EQ(dynamic_cast<HawkerShopOptionEffectData&>(*e[2]).ShopType, HawkerShopType::FishCoinShp);
    EXPECT_EQ(dynamic_cast<GetRewardOptionEffectData&>(*e[3]).Rewards.at(0).Value, 9);
    EXPECT_NE(dynamic_cast<RoamAddFriend*>(e[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<RoamFish*>(e[5].get()), nullptr);
    auto& battle = dynamic_cast<RoamBattle&>(*e[6]);
    ASSERT_EQ(battle.BattleEndDatas.size(), 2u);
    EXPECT_EQ(battle.BattleEndDatas[1].Type, BattleEndType::Draw);
    EXPECT_NE(dynamic_cast<RoamMonsterBat*>(e[7].get()), nullptr);
    auto& inspiration = dynamic_cast<RoamInspiration&>(*e[8]);
    EXPECT_TRUE(inspiration.IsApo);
    EXPECT_EQ(inspiration.ApoRewardData.at(0).AttrType, ApoAttrType::Def);
    EXPECT_FALSE(dynamic_cast<RoamDance&>(*e[9]).ApoRewardData.at(0).IsAttr);
    EXPECT_EQ(dynamic_cast<EventOptionEffectData&>(*e[10]).RoamEventGuid, "abc");
    auto& duel = dynamic_cast<ApoBattleData&>(*e[11]);
    EXPECT_EQ(duel.BattleEndDatas.at(0).Type, BattleEndType::Lose);
    EXPECT_EQ(duel.BattleEndDatas.at(0).ApoRewardData.at(0).Value, -10);
    auto& gains = dynamic_cast<ApoRewardOptionData&>(*e[12]);
    EXPECT_TRUE(gains.CanDup);
    EXPECT_EQ(gains.Rewards.at(0).ItemType, ApoItemType::Atk);
}

TEST_F(RoamTableTest, AnEffectOfUnknownKindFailsTheLoadNamingThePlace) {
    // The load must give exactly one problem, with the path down to the effect counted from 0. The
    // checks search for the path and the type name only, so the rest of the wording is free.
    auto problems = ProblemsOf(ConfigType::RoamEventConfig,
                               Events(R"({"Id": 1, "OptionDatas": [{"Options": [{"$type": "RoamSwim"}]}]})"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("BaseItemList[0].OptionDatas[0].Options[0]"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[0].find("RoamSwim"), std::string::npos) << problems[0];
}

// expected is the full list of problems in order, each starting with the table name; an empty list
// means that the JSON loads without a problem.
struct CheckCase {
    const char* what;
    ConfigType table;
    std::string json;
    std::vector<std::string> expected;
};

class RoamTableCheckTest : public RoamTableTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RoamTableCheckTest, ProblemIsReportedWithTableAndPlace) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(ProblemsOf(c.table, c.json), c.expected) << c.what;
}

// Fields without braces, pasted into an object beside its Type. The check wants all three filled
// in the duel table.
constexpr const char* kGuids =
    R"("TriggerGreatEventGuid": "a", "ApoTopEventGuid": "b", "BowFragSysEventGuid": "c")";

// A table that leaves out its map counts as Normal, so the duel table without a RoamType is
// reported as Normal. One bad row gives each of its problems, in the order Id, RoamType,
// FrontName. The rules differ by map: building 0 and the three graphs are asked of the duel
// tables, so normal buildings 1 to 3 and normal events without graphs pass.
INSTANTIATE_TEST_SUITE_P(
    Tables, RoamTableCheckTest,
    ::testing::Values(
        CheckCase{"normal buildings", ConfigType::RoamBuildingConfig, Buildings(3), {}},
        CheckCase{
            "duel buildings 0 and 1", ConfigType::ApoBuildingConfig, Buildings(2, "Apotheosis", "[]", 0), {}},
        CheckCase{"the duel map lacks building 0",
                  ConfigType::ApoBuildingConfig,
                  Buildings(2, "Apotheosis"),
                  {"ApoBuildingConfig: BaseItemList[].Id: no row with Id 0, which the game relies on"}},
        CheckCase{"a building of the other map, without prefixes, twice",
                  ConfigType::RoamBuildingConfig,
                  R"({"BaseItemList": [{"Id": 1, "FrontName": ["东"]},
                                       {"Id": 1, "RoamType": "Apotheosis"}]})",
                  {"RoamBuildingConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]",
                   "RoamBuildingConfig: BaseItemList[1].RoamType: Apotheosis, not Normal",
                   "RoamBuildingConfig: BaseItemList[1].FrontName: empty"}},
        CheckCase{"the duel table marked for the normal map",
                  ConfigType::ApoBuildingConfig,
                  R"({"BaseItemList": [{"Id": 0, "RoamType": "Apotheosis", "FrontName": ["东"]},
                                       {"Id": 1, "RoamType": "Apotheosis", "FrontName": ["西"]}]})",
                  {"ApoBuildingConfig: RoamType: Normal, not Apotheosis"}},
        CheckCase{"duel events with their graphs",
                  ConfigType::ApoEventConfig,
                  R"({"Type": "Apotheosis", )" + std::string(kGuids) + "}",
                  {}},
        CheckCase{
            "duel events without the graphs",
            ConfigType::ApoEventConfig,
            R"({"Type": "Apotheosis", "ApoTopEventGuid": "b"})",
            {"ApoEventConfig: TriggerGreatEventGuid: empty", "ApoEventConfig: BowFragSysEventGuid: empty"}},
        CheckCase{"normal events need no graphs but a twin id is a fault",
                  ConfigType::RoamEventConfig,
                  Events(R"({"Id": 4, "OptionDatas": [{"Options": [{"$type": "RoamFish"}]}]}, {"Id": 4})"),
                  {"RoamEventConfig: BaseItemList[1].Id: 4 is already the Id of BaseItemList[0]"}},
        CheckCase{"normal events in the duel table",
                  ConfigType::RoamEventConfig,
                  R"({"Type": "Apotheosis"})",
                  {"RoamEventConfig: Type: Apotheosis, not Normal"}}));

}  // namespace
}  // namespace config_tests
