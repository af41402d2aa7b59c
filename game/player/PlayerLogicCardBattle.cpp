/*
 * Keeps a player's card-battle state: win streaks per level for the day and the session, the
 * rewards on offer, and the limited purchase counts. Opening the window depends on the
 * configuration naming an event; after that the maps are repaired, the session streaks zeroed, the
 * rewards rebuilt and a save requested. The reward lists depend on the day streak, so the maps are
 * repaired before it is read. Reported wins can raise a stored streak but not lower it.
 */
#include <exception>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "engine/core/Log.h"
#include "framework/resources/ResMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerCardBattle.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using Config::BFLevelType;

constexpr BFLevelType kLevels[] = {BFLevelType::Primary, BFLevelType::Middle, BFLevelType::High};
// The window lasts this many years.
constexpr float kWindowYears = 100;

// An older save kept two levels or fewer: the map starts again with a streak of 0 per level.
void RepairStreaks(engine::OrderedMap<BFLevelType, int32_t>& map) {
    if (map.size() > 2) return;
    map.clear();
    for (BFLevelType level : kLevels) map[level] = 0;
}

}  // namespace

void PlayerCardBattle::RepairMaps(PlayerLogic& player) {
    RepairStreaks(player.DaySuccessiveCountDic());
    RepairStreaks(player.SessionSuccessiveCountDic());
    auto& rewards = player.CurBFRewardDic();
    if (rewards.size() <= 2) {
        rewards.clear();
        for (BFLevelType level : kLevels) rewards[level] = {};
    }
    // Filled only when the map is empty, so a count already spent down to 0 is not refilled.
    auto& limited = player.LeftLimitBuyCountDic();
    if (limited.size() == 0) limited[Config::CardPackType::ChaoQunJueLun] = 3;
}

void PlayerCardBattle::OpenWindow(PlayerLogic& player) {
    std::string guid;
    try {
        guid = ConfigDataMgr::GetCardBattleEventGuid();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PlayerLogic: the card-battle window stays closed: ") + e.what());
        return;
    }
    // Both early returns come before the first change to the player, so a closed window leaves the
    // state untouched.
    if (guid.empty()) {
        engine::Log::Warning("PlayerLogic: the card-battle window stays closed: no event announces it");
        return;
    }
    if (ResMgr::HasInstance()) ResMgr::Instance()->TriggerEventByGuid(guid, false);
    player.SetBFLastTime(kWindowYears);
    RepairMaps(player);
    // The day streaks are left alone here, since the refresh below uses them to choose the fifth
    // reward.
    for (BFLevelType level : kLevels) player.SessionSuccessiveCountDic()[level] = 0;
    RefreshCardBattleRewards(player);
    ProfileMgr::RequestSave();
}

void PlayerCardBattle::RefreshCardBattleRewards(PlayerLogic& player) {
    RepairMaps(player);
    auto& rewards = player.CurBFRewardDic();
    for (BFLevelType level : kLevels) {
        auto& list = rewards[level];
        list.clear();
        // The try sits inside the loop, so a failing level is logged and the next one is still
        // built.
        try {
            std::vector<Config::RewardData*> rows =
                ConfigDataMgr::GetBFRewardDatasByBFLevelType(level, false);
            for (std::size_t k = 0; k < rows.size() && k < 5; ++k) {
                Config::RewardData* row = rows[k];
                // On Middle and High the fifth place (k = 4) is replaced by a row picked by the
                // day streak: 5 passes false, 6 passes true. A table with only four rows ends the
                // loop before this.
                if (level != BFLevelType::Primary && k >= 4)
                    row = ConfigDataMgr::GetFiveWinRewardByBFLevelType(
                        level, player.DaySuccessiveCountDic()[level] > 5);
                if (!row) continue;
                auto reward = std::make_shared<RewardLogic>();
                reward->Init(*row, Config::StandPoint::Normal);
                list.push_back(reward);
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("PlayerLogic: the card-battle rewards of a level stay empty: ") +
                               e.what());
        }
    }
}

void PlayerCardBattle::UpdateWinSuccessiveCount(PlayerLogic& player, BFLevelType curLevel,
                                                int32_t onceWinSuccessiveCount) {
    // This level has no entry in kLevels; returning first keeps operator[] from adding one.
    if (curLevel == BFLevelType::SBBattle) return;
    RepairMaps(player);
    // Keeps the maximum: a stored 5 stays 5 when 3 is reported and becomes 7 when 7 is.
    int32_t& day = player.DaySuccessiveCountDic()[curLevel];
    if (day < onceWinSuccessiveCount) day = onceWinSuccessiveCount;
    int32_t& session = player.SessionSuccessiveCountDic()[curLevel];
    if (session < onceWinSuccessiveCount) session = onceWinSuccessiveCount;
}

}  // namespace Halvoran
