// The spirit-tree, tree event and reunion tree queries over small tables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/ReunionTreeConfig.h"
#include "config/tables/TreeConfig.h"
#include "config/tables/TreeEventConfig.h"
#include "tests/config/tables/PetTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;
using Cond = TreeEventPreCondition;
using Db = TreeEventDatabaseType;

// Enough repeats for each of a handful of outcomes to appear, such as the six orders of three
// trees, and for a doubled weight to show in the counts.
constexpr int kDraws = 300;

// Keeps order and repeats, both of which the allowed-list test compares. A null event becomes -1.
std::vector<int> IdsOf(const std::vector<std::shared_ptr<TreeEventData>>& events) {
    std::vector<int> ids;
    for (const auto& e : events) ids.push_back(e ? e->Id : -1);
    return ids;
}

// Events 1 to 9. Pools: Normal 1 2 3, Health 4 5, Weak 6, Dead 7 7. Allowed: none-needed 1 4,
// herb 2 5, full 8 9. Event 3 and 6 stand in no allowed list.
std::string Events(const std::string& nonePre = "[1, 4]") {
    // The rows carry nothing but an id, and id n stands at index n - 1; the pointer checks on
    // BaseItemList rely on that.
    std::string rows;
    for (int id = 1; id <= 9; ++id)
        rows += std::string(rows.empty() ? "" : ",") + R"({"Id": )" + std::to_string(id) + "}";
    // The sorted lists are written as ids and become rows on loading. nonePre is put in as given,
    // so that a test can empty the list of events that need no condition.
    return R"({"BaseItemList": [)" + rows + R"(],
        "NormalEvent": [1, 2, 3], "HealthEvent": [4, 5], "WeakEvent": [6], "DeadEvent": [7, 7],
        "NonePreEvent": )" +
           nonePre + R"(, "HasHerbEvent": [2, 5], "IsFullEvent": [8, 9]})";
}

// Draws from the yearly pool and counts the events.
std::map<int, int> DrawYearly(const std::vector<Db>& types, const std::vector<Cond>& conditions) {
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        auto event = ConfigDataMgr::GetRandTreeEventByCondition(types, conditions);
        // A draw that gives nothing is counted under -1, so an unexpected null shows up among the
        // keys.
        ++seen[event ? event->Id : -1];
    }
    return seen;
}

// Reduces the counts to which events came at all, for the tests where the frequency does not
// matter.
std::set<int> Keys(const std::map<int, int>& m) {
    std::set<int> keys;
    for (const auto& [k, n] : m) keys.insert(k);
    return keys;
}

// Loads nothing in advance; each test brings the small table it queries.
class TreeQueriesTest : public PetTableTest {};

// Even empty condition lists and empty pool lists throw here, so a missing table is an error of
// its own and not the same as having nothing to draw.
TEST_F(TreeQueriesTest, GettersGiveNothingAndQueriesFailWithoutTheirTables) {
    EXPECT_EQ(ConfigDataMgr::GetTreeConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetTreeEventConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetReunionTreeConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetTreeDataById(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetTreeLvDataByLv(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetTreeLvLimit(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandTreeIds(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetTreeEventDataByCondition({}), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandTreeEventByCondition({}, {}), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandReunionTreeData({Cond::None}), ConfigQueryError);
}

// The rungs are out of order, 1, 12, 10, to tell the last one from the highest. An unknown tree id
// or level gives null.
TEST_F(TreeQueriesTest, TreeAndLevelLookupsAndTheLimitOfTheLastRung) {
    Load(ConfigType::TreeConfig,
         R"({"BaseItemList": [{"Id": 2, "Name": "赤阳桑"}, {"Id": 5, "Name": "青灵木"}],
        "TreeLvDatas": [{"Lv": 1, "SlotCount": 1}, {"Lv": 12, "SlotCount": 3}, {"Lv": 10, "SlotCount": 2}]})");
    EXPECT_EQ(ConfigDataMgr::GetTreeDataById(5)->Name, "青灵木");
    EXPECT_EQ(ConfigDataMgr::GetTreeDataById(5)->Duration, 1000.f) << "the authored default";
    EXPECT_EQ(ConfigDataMgr::GetTreeDataById(3), nullptr);
    ASSERT_NE(ConfigDataMgr::GetTreeLvDataByLv(12), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetTreeLvDataByLv(12)->SlotCount, 3);
    EXPECT_EQ(ConfigDataMgr::GetTreeLvDataByLv(4), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetTreeLvLimit(), 10) << "the last rung, not the highest";
    Reload(ConfigType::TreeConfig, R"({"BaseItemList": []})");
    // A table without rungs has the limit 0 and does not fail.
    EXPECT_EQ(ConfigDataMgr::GetTreeLvLimit(), 0);
}

// Asking for 5 of 3 trees gives all 3 once each, in random order. The result is an optional: an
// empty list means that none were asked for, while no value means that the table has no trees.
TEST_F(TreeQueriesTest, RandTreeIdsAreDifferentKindsInDrawOrder) {
    Load(ConfigType::TreeConfig, R"({"BaseItemList": [{"Id": 1}, {"Id": 2}, {"Id": 3}]})");
    // Holds the lists as drawn. Three trees have 3 * 2 * 1 = 6 orders, and a draw that kept the
    // table order or favoured one place would show fewer.
    std::set<std::vector<int32_t>> orders;
    for (int i = 0; i < kDraws; ++i) {
        auto ids = ConfigDataMgr::GetRandTreeIds(5);
        ASSERT_TRUE(ids.has_value());
        ASSERT_EQ(ids->size(), 3u);
        EXPECT_EQ(std::set<int32_t>(ids->begin(), ids->end()), (std::set<int32_t>{1, 2, 3}));
        orders.insert(*ids);
    }
    EXPECT_EQ(orders.size(), 6u) << "every order comes";
    auto two = ConfigDataMgr::GetRandTreeIds(2);
    ASSERT_TRUE(two.has_value());
    ASSERT_EQ(two->size(), 2u);
    EXPECT_NE((*two)[0], (*two)[1]);
    // Zero and negative counts behave alike: a value is present and the list in it is empty.
    for (int count : {0, -2}) {
        auto none = ConfigDataMgr::GetRandTreeIds(count);
        ASSERT_TRUE(none.has_value()) << count;
        EXPECT_TRUE(none->empty()) << count;
    }
    Reload(ConfigType::TreeConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandTreeIds(3), std::nullopt);
}

// DeadEvent names id 7 twice, and both places must hold the very row at index 6; HasHerbEvent's
// second id, 5, is the row at index 4. Loading must neither copy rows nor drop repeats.
TEST_F(TreeQueriesTest, SortedListsHoldTheRowsOfTheEventList) {
    Load(ConfigType::TreeEventConfig, Events());
    auto table = ConfigDataMgr::GetTreeEventConfig();
    ASSERT_EQ(table->DeadEvent.size(), 2u);
    EXPECT_EQ(table->DeadEvent[0], table->BaseItemList[6]);
    EXPECT_EQ(table->DeadEvent[1], table->BaseItemList[6]);
    EXPECT_EQ(table->HasHerbEvent[1], table->BaseItemList[4]);
    // The table text does not set this field, so this is its default.
    EXPECT_TRUE(table->IsShowEvent);
}

// The result starts with the events that need no condition and then appends one list per
// condition, in the order the conditions are given.
TEST_F(TreeQueriesTest, AllowedEventsAreTheNoneNeededThenEachConditionsList) {
    Load(ConfigType::TreeEventConfig, Events());
    struct Case {
        std::vector<Cond> conditions;
        std::vector<int> ids;
    };
    // IsFull before HasHerb puts 8 9 before 2 5. A condition given twice appends its list twice,
    // and conditions without a list, such as HasElixir, add nothing.
    const std::vector<Case> cases = {
        {{}, {1, 4}},
        {{Cond::None, Cond::WithoutTabu}, {1, 4}},
        {{Cond::IsFull, Cond::HasHerb}, {1, 4, 8, 9, 2, 5}},
        {{Cond::HasHerb, Cond::HasHerb}, {1, 4, 2, 5, 2, 5}},
        {{Cond::HasElixir, Cond::HasEquip, Cond::HasEmptySlot}, {1, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdsOf(ConfigDataMgr::GetTreeEventDataByCondition(c.conditions)), c.ids)
            << ::testing::PrintToString(c.conditions.size());
}

// The Normal pool takes part whatever pools are named. For Health with HasHerb the pool is 1 2 3 4
// 5 and the allowed events are 1 4 2 5, which leaves 1, 2, 4 and 5.
TEST_F(TreeQueriesTest, YearlyEventIsDrawnFromThePoolsKeptToTheAllowedEvents) {
    Load(ConfigType::TreeEventConfig, Events());
    // Normal alone: events 1 2 3 kept to 1 4.
    EXPECT_EQ(Keys(DrawYearly({Db::Normal}, {})), (std::set<int>{1}));
    // The herb list lets 2 in; the Health pool brings 4 and 5; event 3 is never allowed.
    EXPECT_EQ(Keys(DrawYearly({Db::Health}, {Cond::HasHerb})), (std::set<int>{1, 2, 4, 5}));
    // The Weak pool's event 6 stands in no allowed list.
    EXPECT_EQ(Keys(DrawYearly({Db::Weak, Db::Normal}, {})), (std::set<int>{1}));
    // Nothing of the Dead pool is allowed besides the normal events.
    EXPECT_EQ(Keys(DrawYearly({Db::Dead}, {Cond::IsFull})), (std::set<int>{1}));
}

TEST_F(TreeQueriesTest, YearlyEventIsUnfilteredWhenNothingIsAllowedAndNothingForAnEmptyPool) {
    // With nothing allowed the filter is dropped and the whole pool can come, instead of nothing
    // being drawn.
    Load(ConfigType::TreeEventConfig, Events("[]"));
    EXPECT_EQ(Keys(DrawYearly({Db::Normal}, {})), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Keys(DrawYearly({Db::Dead}, {})), (std::set<int>{1, 2, 3, 7}));
    // Duplicates weigh more: 7 stands twice among five.
    std::map<int, int> seen = DrawYearly({Db::Dead}, {});
    // The pool is 1 2 3 7 7, so of 300 draws about 120 should give 7 and about 60 give 1. The gap
    // is wide enough to compare the counts directly.
    EXPECT_GT(seen[7], seen[1]);
    // Event 1 is allowed but stands in no pool. The allowed list only narrows the pools and is not
    // drawn from itself, so the result is null.
    Reload(ConfigType::TreeEventConfig, R"({"BaseItemList": [{"Id": 1}], "NonePreEvent": [1]})");
    EXPECT_EQ(ConfigDataMgr::GetRandTreeEventByCondition({Db::Normal, Db::Health}, {}), nullptr);
}

// Row 2 leaves out PreCondition and counts as None, so it comes together with row 1.
TEST_F(TreeQueriesTest, ReunionEventsAreThoseOfTheListedConditions) {
    Load(ConfigType::ReunionTreeConfig, R"({"BaseItemList": [
        {"Id": 1, "PreCondition": "None"}, {"Id": 2}, {"Id": 3, "PreCondition": "HasHerb"},
        {"Id": 4, "PreCondition": "IsFull"}, {"Id": 5, "PreCondition": "WithoutTabu"}]})");
    struct Case {
        std::vector<Cond> conditions;
        std::set<int> ids;
    };
    // Unlike the yearly draw, the events without a condition are not added by themselves: they
    // come only when None is listed, and an empty list gives null, noted as -1. WithoutTabu does
    // select a row here.
    const std::vector<Case> cases = {{{Cond::None}, {1, 2}},
                                     {{Cond::HasHerb, Cond::WithoutTabu}, {3, 5}},
                                     {{Cond::HasEquip}, {-1}},
                                     {{}, {-1}}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            auto event = ConfigDataMgr::GetRandReunionTreeData(c.conditions);
            seen.insert(event ? event->Id : -1);
        }
        EXPECT_EQ(seen, c.ids);
    }
    Reload(ConfigType::ReunionTreeConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandReunionTreeData({Cond::None}), nullptr);
}

}  // namespace
}  // namespace config_tests
