// The duel item, battle-log and end-reward queries over small tables of their own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/ApoBattleArgs.h"
#include "config/tables/ApoBattleNoteConfig.h"
#include "config/tables/ApoBattleRewardConfig.h"
#include "config/tables/ApoEquipConfig.h"
#include "tests/config/tables/RoamTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// The tests compare the whole set of drawn ids, so every allowed id must turn up at least once.
// The rarest one in the sets below has a chance of 1 in 4 (weight 1 against 3), and 400 draws in a
// row miss it with a chance of 0.75^400, practically zero. A much smaller number would make the
// tests fail at random.
constexpr int kDraws = 400;

// 1 and 2 are open to all (1 heals, 2 attacks and heals), 3 attacks for profession 1 only, 4 defends
// for nobody, 5 attacks for professions 0 and 2.
constexpr const char* kItems = R"({"BaseItemList": [
    {"Id": 1, "Name": "丹", "ApoItemTypes": ["Hp"]},
    {"Id": 2, "Name": "剑", "ApoItemTypes": ["Atk", "Hp"]},
    {"Id": 3, "Name": "锤", "IsProLimit": true, "Profession": [1], "ApoItemTypes": ["Atk"]},
    {"Id": 4, "Name": "盾", "IsProLimit": true, "ApoItemTypes": ["Def"]},
    {"Id": 5, "Name": "符", "IsProLimit": true, "Profession": [0, 2], "ApoItemTypes": ["Atk"]}]})";

// Collects the distinct results of kDraws calls. Comparing the set with the expected one catches
// both a forbidden id that was drawn and an allowed id that never was. The result must convert to
// int, so callers that draw rows turn a null into -1 themselves.
template <typename Draw>
std::set<int> Drawn(Draw&& draw) {
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(draw());
    return seen;
}

// One player state with the ids it may be given. A set of {0} means that nothing is left to give,
// since the query answers 0 then instead of throwing.
struct EquipCase {
    const char* what;
    int pro;
    std::vector<int32_t> gotIds;
    std::set<int> any;  // the draw without a category
    std::set<int> atk;  // the draw of Atk items
};

// Tests with parameters need WithParamInterface besides the table helpers, and googletest wants
// one fixture class per suite, so they cannot share the plain RoamTableTest suite.
class RandApoEquipTest : public RoamTableTest, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(RandApoEquipTest, OnlyItemsNotHeldThatTheProfessionMayReceive) {
    const EquipCase& c = GetParam();
    Load(ConfigType::ApoEquipConfig, kItems);
    EXPECT_EQ(Drawn([&] { return ConfigDataMgr::GetRandApoEquipId(c.pro, c.gotIds); }), c.any) << c.what;
    EXPECT_EQ(Drawn([&] { return ConfigDataMgr::GetRandApoEquipId(ApoItemType::Atk, c.pro, c.gotIds); }),
              c.atk)
        << c.what;
}

// Profession 1 may have 1, 2 and 3; holding 2 leaves {1, 3}, of which only 3 has Atk. Profession 7
// is named by no item, so the unlimited 1 and 2 remain, and holding 1 leaves 2. Item 4 is in no
// set because it is limited but names no profession.
INSTANTIATE_TEST_SUITE_P(Cases, RandApoEquipTest,
                         ::testing::Values(EquipCase{"profession 0, nothing held", 0, {}, {1, 2, 5}, {2, 5}},
                                           EquipCase{"profession 1, nothing held", 1, {}, {1, 2, 3}, {2, 3}},
                                           EquipCase{"profession 1 holds the sword", 1, {2}, {1, 3}, {3}},
                                           EquipCase{"everything allowed is held", 2, {1, 2, 5}, {0}, {0}},
                                           EquipCase{"an unknown profession", 7, {1}, {2}, {2}}));

TEST_F(RoamTableTest, ACategoryWithoutItemsGivesZero) {
    Load(ConfigType::ApoEquipConfig, kItems);
    // No item has the type Add, while Def is found on item 4, which no profession may receive.
    // Both ways of having no candidate end in 0.
    EXPECT_EQ(ConfigDataMgr::GetRandApoEquipId(ApoItemType::Add, 0, {}), 0);
    EXPECT_EQ(ConfigDataMgr::GetRandApoEquipId(ApoItemType::Def, 0, {}), 0);
    // The lookup by id pays no heed to the profession limit, and an unknown id gives null rather
    // than an error.
    EXPECT_EQ(ConfigDataMgr::GetApoEquipDataById(3)->Name, "锤");
    EXPECT_EQ(ConfigDataMgr::GetApoEquipDataById(9), nullptr);
}

TEST_F(RoamTableTest, NormalItemsAreDrawnWithoutRepeats) {
    Load(ConfigType::ApoEquipConfig, kItems);
    // A set of whole vectors keeps the order of the ids, so {1, 2} and {2, 1} count as two
    // results. Three items are asked for, but only 1 and 2 are without a limit, so each result
    // stops at two and both orders must occur.
    std::set<std::vector<int32_t>> orders;
    for (int i = 0; i < kDraws; ++i) orders.insert(ConfigDataMgr::GetRandNormalApoEquip(3));
    EXPECT_EQ(orders, (std::set<std::vector<int32_t>>{{1, 2}, {2, 1}}));
    // These rounds check the size and the allowed ids of each result, not that both ids occur, so
    // far fewer than kDraws are enough.
    for (int i = 0; i < 20; ++i) {
        auto one = ConfigDataMgr::GetRandNormalApoEquip(1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_TRUE(one[0] == 1 || one[0] == 2);
    }
    // A count of zero or below is answered with an empty list, not with an error.
    EXPECT_TRUE(ConfigDataMgr::GetRandNormalApoEquip(0).empty());
    EXPECT_TRUE(ConfigDataMgr::GetRandNormalApoEquip(-1).empty());

    // The first table registered under a value stays, so start afresh.
    Reload(ConfigType::ApoEquipConfig, R"({"BaseItemList": []})");
    EXPECT_TRUE(ConfigDataMgr::GetRandNormalApoEquip(3).empty());
    EXPECT_EQ(ConfigDataMgr::GetRandApoEquipId(0, {}), 0);
}

// Nothing is loaded here. The getter of the table reports that with null, while the drawing
// queries throw; a table that is loaded but empty gives an empty list or 0 instead.
TEST_F(RoamTableTest, ItemQueriesNeedTheirTable) {
    EXPECT_EQ(ConfigDataMgr::GetApoEquipConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandApoEquipId(0, {}), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandNormalApoEquip(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandApoBattleReward(1), ConfigQueryError);
}

// 1 an attack, 2 an item use, 3 a line without arguments, 4 an attack with a plain argument too,
// 5 a line whose argument list is missing.
constexpr const char* kNotes = R"({"BaseItemList": [
    {"Id": 1, "Info": "{0}打{1}，伤{2}", "Args": [
        {"$type": "ApoBattleArgs", "Index": 0, "ParaType": "Attacker"},
        {"$type": "ApoBattleArgs", "Index": 1, "ParaType": "Victim"},
        {"$type": "ApoBattleArgs", "Index": 2, "ParaType": "HurtValue"}]},
    {"Id": 2, "Info": "{0}用{1}", "Args": [
        {"$type": "ApoBattleArgs", "Index": 0, "ParaType": "ItemUser"},
        {"$type": "ApoBattleArgs", "Index": 1, "ParaType": "ItemName"}]},
    {"Id": 3, "Info": "风起", "Args": []},
    {"Id": 4, "Info": "{0}{3}", "Args": [
        {"$type": "ApoBattleArgs", "Index": 0, "ParaType": "Attacker"}, {"$type": "BaseArgs", "Index": 3}]},
    {"Id": 5, "Info": "云涌"}]})";

// The parameter types a caller can supply, and the ids of the templates that may then be drawn.
struct NoteCase {
    const char* what;
    std::vector<ApoBattleParaType> types;
    std::set<int> expected;
};

class RandApoBattleNoteTest : public RoamTableTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(RandApoBattleNoteTest, OnlyTemplatesTheTypesCanFill) {
    const NoteCase& c = GetParam();
    Load(ConfigType::ApoBattleNoteConfig, kNotes);
    EXPECT_EQ(Drawn([&] {
                  auto note = ConfigDataMgr::GetRandApoBattleNoteData(c.types);
                  // A missing note becomes -1, so it shows up as a wrong member of the set instead
                  // of being dereferenced.
                  return note ? note->Id : -1;
              }),
              c.expected)
        << c.what;
}

using P = ApoBattleParaType;
// A template qualifies when all its typed arguments are among the given types. With Attacker
// alone, 1 drops out for want of Victim and HurtValue, but 4 stays, as its plain BaseArgs asks for
// no type. Types that no template uses, such as ItemValue, do no harm, and 3 and 5 fit even an
// empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandApoBattleNoteTest,
    ::testing::Values(NoteCase{"an attack", {P::Attacker, P::Victim, P::HurtValue}, {1, 3, 4, 5}},
                      NoteCase{"an item use", {P::ItemUser, P::ItemName, P::ItemValue}, {2, 3, 5}},
                      NoteCase{"only the attacker", {P::Attacker}, {3, 4, 5}},
                      NoteCase{"nothing to fill with", {}, {3, 5}}));

// Unlike the item queries, this one answers null without its table. An empty table and a table
// whose single template needs another type give null as well.
TEST_F(RoamTableTest, BattleNotesGiveNothingWithoutTemplates) {
    EXPECT_EQ(ConfigDataMgr::GetRandApoBattleNoteData({P::Attacker}), nullptr);
    Load(ConfigType::ApoBattleNoteConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandApoBattleNoteData({P::Attacker}), nullptr);
    Reload(ConfigType::ApoBattleNoteConfig, R"({"BaseItemList": [{"Id": 1, "Args": [
        {"$type": "ApoBattleArgs", "Index": 4, "ParaType": "ItemValue"}]}]})");
    EXPECT_EQ(ConfigDataMgr::GetRandApoBattleNoteData({P::Attacker}), nullptr);
    auto note = ConfigDataMgr::GetRandApoBattleNoteData({P::ItemValue});
    ASSERT_NE(note, nullptr);
    // The title is the placeholder made from Index, here 4, in the form the Info texts use.
    EXPECT_EQ(note->Args.at(0)->GetTitle(), "{4}");
}

// Both ends of a range count. Rows 2 and 3 overlap at 5 wins only, rows 2 and 4 from 6 to 9, and
// no row covers 10. Row 1 leaves out its Weight and must still be drawn.
constexpr const char* kRewards = R"({"BaseItemList": [
    {"Id": 1, "MinWin": 0, "MaxWin": 4},
    {"Id": 2, "MinWin": 5, "MaxWin": 9, "Weight": 3},
    {"Id": 3, "MinWin": 5, "MaxWin": 5, "Weight": 1},
    {"Id": 4, "MinWin": 6, "MaxWin": 9, "Weight": 0}]})";

struct RewardCase {
    int wins;
    std::set<int> expected;
};

class RandApoBattleRewardTest : public RoamTableTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RandApoBattleRewardTest, ARowWhoseRangeHoldsTheWins) {
    const RewardCase& c = GetParam();
    Load(ConfigType::ApoBattleRewardConfig, kRewards);
    EXPECT_EQ(Drawn([&] {
                  auto r = ConfigDataMgr::GetRandApoBattleReward(c.wins);
                  return r ? r->Id : -1;
              }),
              c.expected)
        << c.wins;
}

// 4 wins still belong to row 1 and 5 already to rows 2 and 3, which fixes both ends. 10 and -1 lie
// outside all ranges, and the query gives null, shown as -1.
INSTANTIATE_TEST_SUITE_P(Wins, RandApoBattleRewardTest,
                         ::testing::Values(RewardCase{0, {1}}, RewardCase{4, {1}}, RewardCase{5, {2, 3}},
                                           // A weight of 0 is never drawn while another weighs.
                                           RewardCase{9, {2}}, RewardCase{10, {-1}}, RewardCase{-1, {-1}}));

TEST_F(RoamTableTest, RewardsAreDrawnByWeight) {
    Load(ConfigType::ApoBattleRewardConfig, kRewards);
    std::map<int, int> counts;
    // With 4000 draws the count of row 2 has a standard deviation of about 27 (the root of 4000 x
    // 0.75 x 0.25), so a tolerance of 250 practically never fails by chance, yet an even split of
    // 2000 each would.
    constexpr int kMany = 4000;
    for (int i = 0; i < kMany; ++i) ++counts[ConfigDataMgr::GetRandApoBattleReward(5)->Id];
    // Weights 3 and 1: about 3000 and 1000.
    EXPECT_NEAR(counts[2], 3000, 250);
    EXPECT_NEAR(counts[3], 1000, 250);
}

TEST_F(RoamTableTest, OmittedFieldsTakeTheirAuthoringDefaults) {
    // An empty object in each list makes one element whose fields all take their defaults.
    Load(ConfigType::ApoEquipConfig, R"({"BaseItemList": [{"Id": 1, "RewardData": [{}], "UseBuffData": [{}],
        "ApoSpeBuffData": [{}]}]})");
    // Neither row names its wins, and both must still hold 0 wins for the draw below.
    Load(ConfigType::ApoBattleRewardConfig, R"({"BaseItemList": [{"Id": 1}, {"Id": 2}]})");
    auto item = ConfigDataMgr::GetApoEquipDataById(1);
    EXPECT_EQ(item->RewardData.at(0).Rate, 1);
    EXPECT_TRUE(item->RewardData.at(0).IsAttr);
    EXPECT_EQ(item->UseBuffData.at(0).Value, 1);
    EXPECT_EQ(item->ApoSpeBuffData.at(0).Round, 1);
    // Both rows weigh 1, so both are drawn.
    EXPECT_EQ(Drawn([] { return ConfigDataMgr::GetRandApoBattleReward(0)->Id; }), (std::set<int>{1, 2}));
}

TEST_F(RoamTableTest, DuelTableChecks) {
    // The whole list is compared, so the order counts too: the repeated Id comes before the range
    // check, though the range belongs to the earlier row. The second row leaves out both ends of
    // its range and is not reported.
    EXPECT_EQ(ProblemsOf(ConfigType::ApoBattleRewardConfig,
                         R"({"BaseItemList": [{"Id": 1, "MinWin": 3, "MaxWin": 2}, {"Id": 1}]})"),
              (std::vector<std::string>{
                  "ApoBattleRewardConfig: BaseItemList[1].Id: 1 is already the Id of BaseItemList[0]",
                  "ApoBattleRewardConfig: BaseItemList[0].MaxWin: below MinWin"}));
    EXPECT_EQ(ProblemsOf(ConfigType::ApoEquipConfig, R"({"BaseItemList": [{"Id": 2}, {"Id": 2}]})"),
              std::vector<std::string>{
                  "ApoEquipConfig: BaseItemList[1].Id: 2 is already the Id of BaseItemList[0]"});
    // The same row is put in twice, so the Id is the one thing wrong; the report names the later
    // row and points back to the first.
    const std::string note =
        R"({"Id": 2, "Args": [{"$type": "ApoBattleArgs", "Index": 0, "ParaType": "Attacker"}]})";
    EXPECT_EQ(ProblemsOf(ConfigType::ApoBattleNoteConfig, R"({"BaseItemList": [)" + note + "," + note + "]}"),
              std::vector<std::string>{
                  "ApoBattleNoteConfig: BaseItemList[1].Id: 2 is already the Id of BaseItemList[0]"});
}

}  // namespace
}  // namespace config_tests
