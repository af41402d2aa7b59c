// The spirit-tree, tree event and reunion tree queries of ConfigDataMgr.
#include <algorithm>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/RandomHelp.h"
#include "config/tables/ReunionTreeConfig.h"
#include "config/tables/TreeConfig.h"
#include "config/tables/TreeEventConfig.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::TreeEventConfig;
using Config::TreeEventData;
using Config::TreeEventDatabaseType;
using Config::TreeEventPreCondition;
using EventList = TreeEventConfig::EventList;

// Keeps duplicates: an event that stands in two lists ends up twice in the joined list.
void Append(EventList& to, const EventList& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// The list a slot condition allows; None and WithoutTabu allow no list of their own.
const EventList* ListOf(const TreeEventConfig& table, TreeEventPreCondition condition) {
    // The return after the switch covers a value that has no case here, and callers treat it like
    // None: nothing is added.
    switch (condition) {
        case TreeEventPreCondition::HasHerb:
            return &table.HasHerbEvent;
        case TreeEventPreCondition::HasElixir:
            return &table.HasElixirEvent;
        case TreeEventPreCondition::HasEquip:
            return &table.HasEquipEvent;
        case TreeEventPreCondition::HasEmptySlot:
            return &table.HasEmptySlotEvent;
        case TreeEventPreCondition::IsFull:
            return &table.IsFullEvent;
        case TreeEventPreCondition::None:
        case TreeEventPreCondition::WithoutTabu:
            return nullptr;
    }
    return nullptr;
}

// The pool of a tree state; Normal's pool is always in, so it adds nothing more.
const EventList* PoolOf(const TreeEventConfig& table, TreeEventDatabaseType type) {
    switch (type) {
        case TreeEventDatabaseType::HasTabu:
            return &table.HasTabuEvent;
        case TreeEventDatabaseType::WithoutTabu:
            return &table.WithoutTabuEvent;
        case TreeEventDatabaseType::Health:
            return &table.HealthEvent;
        case TreeEventDatabaseType::Weak:
            return &table.WeakEvent;
        case TreeEventDatabaseType::Dead:
            return &table.DeadEvent;
        case TreeEventDatabaseType::Normal:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Config::TreeConfig> ConfigDataMgr::GetTreeConfig() {
    return GetConfig<Config::TreeConfig>();
}

std::shared_ptr<TreeEventConfig> ConfigDataMgr::GetTreeEventConfig() {
    return GetConfig<TreeEventConfig>();
}

std::shared_ptr<Config::ReunionTreeConfig> ConfigDataMgr::GetReunionTreeConfig() {
    return GetConfig<Config::ReunionTreeConfig>();
}

std::shared_ptr<Config::TreeData> ConfigDataMgr::GetTreeDataById(int id) {
    return ConfigQuery::ById(RequireConfig<Config::TreeConfig>()->BaseItemList, id);
}

// Matches on the Lv field, not on the position in the list. The result points into the table's own
// row, so a change made through it changes the table; no matching row gives null.
Config::TreeLvData* ConfigDataMgr::GetTreeLvDataByLv(int lv) {
    return ConfigQuery::First(RequireConfig<Config::TreeConfig>()->TreeLvDatas,
                              [lv](const Config::TreeLvData& row) { return row.Lv == lv; });
}

// Reads the last row instead of searching for the maximum, so the rows must stand in rising order
// of Lv. An empty table gives 0.
int32_t ConfigDataMgr::GetTreeLvLimit() {
    const auto& ladder = RequireConfig<Config::TreeConfig>()->TreeLvDatas;
    return ladder.empty() ? 0 : ladder.back().Lv;
}

// Draws up to count ids without putting them back. With the ids 1, 2 and 3 and a count of 5, the
// loop stops after three draws. A table without trees gives nullopt, while a count of 0 or less
// gives an empty list.
std::optional<std::vector<int32_t>> ConfigDataMgr::GetRandTreeIds(int count) {
    std::vector<int32_t> pool;
    for (const auto& tree : RequireConfig<Config::TreeConfig>()->BaseItemList)
        if (tree) pool.push_back(tree->Id);
    if (pool.empty()) return std::nullopt;
    std::vector<int32_t> drawn;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        int32_t id = pool[static_cast<std::size_t>(Config::RandomHelp::UniformIndex(pool.size()))];
        drawn.push_back(id);
        // Removes the first equal id, which need not be the drawn position; as the pool holds
        // plain numbers, the ids left are the same either way.
        pool.erase(std::find(pool.begin(), pool.end(), id));
    }
    return drawn;
}

// NonePreEvent is in the result for any conditions, even an empty list; each condition with a list
// of its own then adds to it.
EventList ConfigDataMgr::GetTreeEventDataByCondition(const std::vector<TreeEventPreCondition>& conditions) {
    auto table = RequireConfig<TreeEventConfig>();
    EventList allowed = table->NonePreEvent;
    for (TreeEventPreCondition condition : conditions)
        if (const EventList* list = ListOf(*table, condition)) Append(allowed, *list);
    return allowed;
}

// Joins the normal events with the pools of the given states, then keeps those the slot conditions
// allow. With A and B normal, C in the Weak pool, and B and C allowed, the pick is between B and
// C.
std::shared_ptr<TreeEventData> ConfigDataMgr::GetRandTreeEventByCondition(
    const std::vector<TreeEventDatabaseType>& databaseTypes,
    const std::vector<TreeEventPreCondition>& conditions) {
    auto table = RequireConfig<TreeEventConfig>();
    // Works on a copy, since the filter below erases from it and the table must keep its events.
    EventList pool = table->NormalEvent;
    for (TreeEventDatabaseType type : databaseTypes)
        if (const EventList* list = PoolOf(*table, type)) Append(pool, *list);
    EventList allowed = GetTreeEventDataByCondition(conditions);
    // An empty allowed list means no filter at all, so the whole pool stays in.
    if (!allowed.empty())
        std::erase_if(pool, [&allowed](const std::shared_ptr<TreeEventData>& event) {
            // Compares the shared pointers, not the contents: an event passes only if the state
            // list and the condition list hold the same object.
            return std::find(allowed.begin(), allowed.end(), event) == allowed.end();
        });
    return ConfigQuery::UniformPick(pool);
}

// Compares each event's own PreCondition with the conditions. Unlike the spirit tree query, events
// with None are kept only if the caller lists None, and empty conditions keep nothing.
std::shared_ptr<TreeEventData> ConfigDataMgr::GetRandReunionTreeData(
    const std::vector<TreeEventPreCondition>& conditions) {
    auto kept = ConfigQuery::Filter(
        RequireConfig<Config::ReunionTreeConfig>()->BaseItemList, [&conditions](const TreeEventData& event) {
            return std::find(conditions.begin(), conditions.end(), event.PreCondition) != conditions.end();
        });
    return ConfigQuery::UniformPick(kept);
}

}  // namespace Halvoran
