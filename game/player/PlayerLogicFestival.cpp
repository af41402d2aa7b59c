// The player's festival missions and zongzi counts, kept per save slot on the account record.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/DragonBoatFesMissionConfig.h"
#include "config/tables/DragonBoatFesMissionData.h"
#include "config/tables/DragonBoatFesMissionRewardPart.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/core/FestivalType.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "game/missions/FesDBMissionProcessPara.h"
#include "game/missions/FesDBMissionType.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using MissionRow = std::shared_ptr<Config::DragonBoatFesMissionData>;

// Also answers false for a null row, so callers may pass one unchecked.
bool MakesMoreThanOne(const MissionRow& row) {
    return row && row->RewardMakeCount > 1;
}

}  // namespace

// The field is written first because CheckDBRewardCondition reads gotZongZiCount, and the account
// is saved last so that reward ids recorded on the way are part of the same save.
void PlayerLogic::SetGotZongZiCount(int32_t value) {
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    // A negative count is stored as 0.
    gotZongZiCount = std::max(0, value);
    account.PlayersGotZZCount()[saveSymbol] = gotZongZiCount;
    // The account-wide maximum only rises here: with a maximum of 9, a slot set to 4 leaves it at
    // 9, and one set to 12 lifts it to 12.
    if (account.MaxSaveGotZZCount() < gotZongZiCount) account.SetMaxSaveGotZZCount(gotZongZiCount);
    OnGotZongZiCount.Invoke(gotZongZiCount);
    CheckDBRewardCondition();
    account.Save();
}

// Works like SetGotZongZiCount but keeps no maximum and checks no rewards; only the collected
// count unlocks anything.
void PlayerLogic::SetGotMakeZongZiCount(int32_t value) {
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    gotMakeZongZiCount = std::max(0, value);
    account.PlayersGotMakeZZCount()[saveSymbol] = gotMakeZongZiCount;
    OnGotMakeZongZiCount.Invoke(gotMakeZongZiCount);
    account.Save();
}

// Looks up the reward rows for the current gotZongZiCount and grants their unlocks. It does not
// save; SetGotZongZiCount does that after the call.
void PlayerLogic::CheckDBRewardCondition() {
    if (!ConfigDataMgr::GetFesDBMissionConfig()) return;
    auto reached = ConfigDataMgr::GetFesDBUnlockRewardData(gotZongZiCount);
    if (!reached) return;
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    for (const Config::DragonBoatFesMissionRewardPart* row : *reached) {
        if (!row) continue;
        auto& got = account.HasGotDBRewardId();
        // The id is recorded once, but the unlocks below run on every call. Since
        // InitFesDBRelative also goes through SetGotZongZiCount, reached rows are unlocked again
        // at that point too.
        if (std::find(got.begin(), got.end(), row->Id) == got.end()) got.push_back(row->Id);
        for (int32_t id : row->UnlockTalent) UnlockItem(UnlockItemType::Talent, id);
        for (int32_t id : row->UnlockEquip) UnlockItem(UnlockItemType::Equip, id);
        for (int32_t id : row->UnlockSuperEquip) UnlockItem(UnlockItemType::SuperEquip, id);
    }
}

// Draws a new set of missions in four steps: shuffle the table, take the first MissionCount rows,
// swap picks so that at most one has a RewardMakeCount above 1, then build the mission objects and
// store them with a new time stamp. Without a table it returns before touching anything, so the
// old missions and stamp stay.
void PlayerLogic::CreateOrRefreshDBMissionDaily() {
    std::shared_ptr<Config::DragonBoatFesMissionConfig> config = ConfigDataMgr::GetFesDBMissionConfig();
    if (!config) {
        engine::Log::Error("PlayerLogic: no festival mission table to draw today's missions from");
        return;
    }
    // Each row gets its random key once, before the sort, so the comparison stays consistent while
    // sorting. Drawing inside the comparator would break the ordering std::stable_sort relies on.
    std::vector<std::pair<float, MissionRow>> keyed;
    for (const MissionRow& row : config->BaseItemList)
        if (row) keyed.emplace_back(engine::Random::value(), row);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Bounded on both sides: a MissionCount of 5 takes 5 of 8 rows but 3 of 3, and a negative
    // count takes none.
    const std::size_t taken =
        std::min(keyed.size(), static_cast<std::size_t>(std::max(0, config->MissionCount)));
    std::vector<MissionRow> chosen;
    for (std::size_t i = 0; i < taken; ++i) chosen.push_back(keyed[i].second);

    // Replacements come from rows with a RewardMakeCount of at most 1 that were not chosen, so a
    // swap can neither repeat a pick nor bring in another row of many makings.
    std::vector<MissionRow> spare;
    for (const MissionRow& row : config->BaseItemList)
        if (row && row->RewardMakeCount <= 1 && std::find(chosen.begin(), chosen.end(), row) == chosen.end())
            spare.push_back(row);

    std::vector<MissionRow> today;
    int manyMakings = 0;
    // Once set, this stays set for the rest of the loop. With chosen counts of 3, 1, 2, 1 the
    // first two rows are kept, the third raises manyMakings to 2, and both it and the fourth are
    // replaced from the spare pool.
    bool replacing = false;
    for (const MissionRow& row : chosen) {
        if (!replacing && MakesMoreThanOne(row) && ++manyMakings > 1) replacing = true;
        if (!replacing) {
            today.push_back(row);
            continue;
        }
        // An empty spare pool leaves the day one mission short rather than a second one of many makings.
        if (spare.empty()) continue;
        // Used directly as an index, so the code counts on Range leaving out its upper bound.
        const int at = engine::Random::Range(0, static_cast<int>(spare.size()));
        today.push_back(spare[static_cast<std::size_t>(at)]);
        // A used spare leaves the pool, so no row is handed out twice in one draw.
        spare.erase(spare.begin() + at);
    }

    fesDBMission.clear();
    for (const MissionRow& row : today) {
        auto mission = std::make_shared<FesDBMissionItemLogic>();
        // A mission whose Init fails is dropped, which can leave the set shorter than
        // MissionCount.
        if (mission->Init(row->Id)) fesDBMission.push_back(std::move(mission));
    }

    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    account.PlayersFesDBMission()[saveSymbol] = fesDBMission;
    // Taken from the same clock that RefreshFesDailyMission compares against.
    fesDBMisLastRefreshTime = GameMgr::NetworkNow();
    account.PlayersFesDBMisRefreshTimeDic()[saveSymbol] = fesDBMisLastRefreshTime;
    account.Save();
}

// Brings the save slot's festival state from the account into the player, creating whatever the
// account lacks. It has to run before RefreshFesDailyMission, which relies on the missions and the
// stamp set here.
void PlayerLogic::InitFesDBRelative() {
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    // try_emplace adds a 0 for a new slot and leaves an existing count alone. The counts are
    // copied out because the setters below write to the same entries.
    const int32_t got = account.PlayersGotZZCount().try_emplace(saveSymbol, 0).first->second;
    const int32_t made = account.PlayersGotMakeZZCount().try_emplace(saveSymbol, 0).first->second;
    SetGotZongZiCount(got);
    SetGotMakeZongZiCount(made);

    auto missions = account.PlayersFesDBMission().find(saveSymbol);
    if (missions != account.PlayersFesDBMission().end()) {
        fesDBMission = missions->second;
    } else {
        // The slot gets its empty entry first, so it has one even when the draw returns early for
        // want of a table.
        account.PlayersFesDBMission()[saveSymbol] = {};
        CreateOrRefreshDBMissionDaily();
    }

    // Looked up after the draw, because a successful draw writes the stamp itself. The else branch
    // serves slots that have missions but no stamp, or whose draw returned early.
    auto stamp = account.PlayersFesDBMisRefreshTimeDic().find(saveSymbol);
    if (stamp != account.PlayersFesDBMisRefreshTimeDic().end()) {
        fesDBMisLastRefreshTime = stamp->second;
    } else {
        fesDBMisLastRefreshTime = GameMgr::NetworkNow();
        account.PlayersFesDBMisRefreshTimeDic()[saveSymbol] = fesDBMisLastRefreshTime;
    }
}

// First compares the stamp with the network clock and draws anew when their day parts differ;
// otherwise it checks the kept missions against the table, where a single unknown one replaces the
// whole set.
void PlayerLogic::RefreshFesDailyMission() {
    const engine::DateTime now = GameMgr::NetworkNow();
    const engine::DateTime last = fesDBMisLastRefreshTime;
    if (!(now == last) && now.Day() != last.Day()) {
        CreateOrRefreshDBMissionDaily();
        return;
    }
    // With no table there is nothing to check the ids against, so the kept missions stay.
    if (!ConfigDataMgr::GetFesDBMissionConfig()) return;
    // A kept mission is one of the table's rows when its id names one (missions of older saves were made
    // without their row and keep id 0).
    for (const auto& mission : fesDBMission) {
        if (mission && ConfigDataMgr::FindFesDBMissionDataByID(mission->Id())) continue;
        engine::Log::Warning("PlayerLogic: a kept festival mission (id " +
                             std::to_string(mission ? mission->Id() : 0) +
                             ") names no mission row; today's missions are drawn again");
        // The draw clears and refills fesDBMission, the list being walked, so the loop must be
        // left right after it.
        CreateOrRefreshDBMissionDaily();
        return;
    }
}

// Entry point for progress. It does nothing unless the player has a positive HighLv or CloudLv and
// the dragon boat festival is marked as on; then it fills a pooled parameter object and passes it
// on.
void PlayerLogic::RefreshFesDBDailyMission(Config::AchieveType missionType, double processValue) {
    if (HighLv() <= 0 && CloudLv() <= 0) return;
    if (!GameMgr::HasInstance()) return;
    GameMgr& mgr = *GameMgr::Instance();
    auto on = mgr.IsInFestivalTimeDic().find(FestivalType::FesDragonBoat);
    if (on == mgr.IsInFestivalTimeDic().end() || !on->second) return;
    std::shared_ptr<FesDBMissionProcessPara> para = mgr.FesDBMissionParaPool().Get();
    para->SetMissionType(FesDBMissionTypeOf(missionType)).SetProcessAddValue(processValue);
    RefreshDBMissionProcess(missionType, para);
}

// Adds the value to each unfinished mission of the matching type, then lets the mission work out
// whether it is finished: a mission at 2 given 1 stands at 3. Finished missions are skipped, so
// their value stops growing.
void PlayerLogic::RefreshDBMissionProcess(Config::AchieveType missionType,
                                          const std::shared_ptr<FesDBMissionProcessPara>& processPara) {
    if (!processPara) return;
    const FesDBMissionType type = FesDBMissionTypeOf(missionType);
    for (const auto& mission : fesDBMission) {
        if (!mission || mission->HasFinished() || mission->Type() != type) continue;
        mission->SetMissionProcessValue(mission->MissionProcessValue() + processPara->Value());
        mission->RefreshMissionFinishState();
    }
    // The object goes back to the pool here, so the caller must not use processPara after this
    // call.
    if (GameMgr::HasInstance()) GameMgr::Instance()->FesDBMissionParaPool().Return(processPara);
}

void PlayerLogic::UnlockItem(UnlockItemType type, int32_t id) {
    GeneralInfoLogic::Instance()->UnlockItem(type, id);
}

}  // namespace Halvoran
