// The achievement and festival-mission queries of ConfigDataMgr.
#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/IConfigQueryContext.h"
#include "config/tables/AchieveConfig.h"
#include "config/tables/DragonBoatFesMissionConfig.h"

namespace Halvoran {
namespace {

using Config::AchieveConfig;
using Config::AchieveData;
using Config::AchieveLvData;
using Config::ConfigQuery;
using Config::DragonBoatFesMissionConfig;
using Config::DragonBoatFesMissionRewardPart;

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::shared_ptr<AchieveConfig> ConfigDataMgr::GetAchieveConfig() {
    return GetConfig<AchieveConfig>();
}

std::shared_ptr<AchieveData> ConfigDataMgr::GetAchieveDataById(int id) {
    return ConfigQuery::ById(RequireConfig<AchieveConfig>()->BaseItemList, id);
}

// Gives the achievements that no other one leads to. With 1 leading to 2 and 2 to 3, only 1 is
// returned.
std::vector<std::shared_ptr<AchieveData>> ConfigDataMgr::GetAchieveWithoutLock() {
    auto& rows = RequireConfig<AchieveConfig>()->BaseItemList;
    std::vector<int32_t> successors;
    // All successors are gathered before filtering, since a row may stand before the one that
    // opens it. NextAchieveId counts only when HasNext is set.
    for (const auto& row : rows)
        if (row && row->HasNext) successors.push_back(row->NextAchieveId);
    return ConfigQuery::Filter(
        rows, [&successors](const AchieveData& row) { return !Contains(successors, row.Id); });
}

// The levels reached with this many trophies and not yet finished. For levels 1, 2 and 3 needing
// 10, 20 and 30 trophies, a count of 25 with level 1 finished leaves level 2. The pointers lead
// into LvDatas, so they hold only while that list is unchanged.
std::optional<std::vector<AchieveLvData*>> ConfigDataMgr::GetUnlockData(int count) {
    auto& levels = RequireConfig<AchieveConfig>()->LvDatas;
    // No value means that the table has no levels at all; an empty list means that none is reached
    // or all reached ones are finished.
    if (levels.empty()) return std::nullopt;
    auto reached =
        ConfigQuery::Filter(levels, [count](const AchieveLvData& lv) { return lv.TrophyCount <= count; });
    // The account is asked only when a level is in reach.
    if (reached.empty()) return reached;
    const std::vector<int32_t>& finished = Config::IConfigQueryContext::Require().FinishAchieve();
    std::erase_if(reached, [&finished](const AchieveLvData* lv) { return Contains(finished, lv->Id); });
    return reached;
}

// Takes the first match in list order, so it relies on LvDatas ascending by TrophyCount. A level
// met exactly is not the next one: with 10, 20 and 30, a count of 20 gives the level of 30.
AchieveLvData* ConfigDataMgr::GetNextLvData(int count) {
    return ConfigQuery::First(RequireConfig<AchieveConfig>()->LvDatas,
                              [count](const AchieveLvData& lv) { return count < lv.TrophyCount; });
}

std::shared_ptr<DragonBoatFesMissionConfig> ConfigDataMgr::GetFesDBMissionConfig() {
    return GetConfig<DragonBoatFesMissionConfig>();
}

// The lenient lookup: a missing table or an unknown Id gives null, and null rows are passed over.
std::shared_ptr<Config::DragonBoatFesMissionData> ConfigDataMgr::FindFesDBMissionDataByID(int id) {
    if (auto table = GetFesDBMissionConfig())
        for (const auto& row : table->BaseItemList)
            if (row && row->Id == id) return row;
    return nullptr;
}

// The strict counterpart of FindFesDBMissionDataByID, for callers to whom an unknown Id is an
// error; the message names the Id.
std::shared_ptr<Config::DragonBoatFesMissionData> ConfigDataMgr::GetFesDBMissionDataByID(int id) {
    return ConfigQuery::FirstOrFail(
        RequireConfig<DragonBoatFesMissionConfig>()->BaseItemList,
        [id](const Config::DragonBoatFesMissionData& row) { return row.Id == id; },
        "DragonBoatFesMissionConfig: no festival mission with Id " + std::to_string(id));
}

// The reward tiers whose CountLimit is met and whose Id is not yet granted. As in GetUnlockData,
// no value means that no tiers are configured. With limits 5, 10 and 20 for tiers 1, 2 and 3, a
// count of 12 and tier 1 granted, tier 2 is left.
std::optional<std::vector<DragonBoatFesMissionRewardPart*>> ConfigDataMgr::GetFesDBUnlockRewardData(
    int count) {
    auto& tiers = RequireConfig<DragonBoatFesMissionConfig>()->Rewards;
    if (tiers.empty()) return std::nullopt;
    const std::vector<int32_t>& granted = Config::IConfigQueryContext::Require().HasGotDBRewardId();
    return ConfigQuery::Filter(tiers, [count, &granted](const DragonBoatFesMissionRewardPart& tier) {
        return tier.CountLimit <= count && !Contains(granted, tier.Id);
    });
}

// The next tier still out of reach, taken in list order, so Rewards should ascend by CountLimit
// for it to be the nearest.
DragonBoatFesMissionRewardPart* ConfigDataMgr::GetNextFesDBRewardData(int count) {
    auto& tiers = RequireConfig<DragonBoatFesMissionConfig>()->Rewards;
    if (tiers.empty()) return nullptr;
    const std::vector<int32_t>& granted = Config::IConfigQueryContext::Require().HasGotDBRewardId();
    // Compares numbers only: once as many Ids are granted as there are tiers, nothing is left to
    // aim for.
    if (granted.size() >= tiers.size()) return nullptr;
    return ConfigQuery::First(tiers, [count, &granted](const DragonBoatFesMissionRewardPart& tier) {
        // A granted tier is passed over even above the count: with limits 5, 10 and 20, a count of
        // 5 and the tier of 10 granted, the tier of 20 is next.
        return count < tier.CountLimit && !Contains(granted, tier.Id);
    });
}

}  // namespace Halvoran
