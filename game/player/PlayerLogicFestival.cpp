// The player's festival missions and zongzi counts, kept per save slot on the account record.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/DragonBoatFesMissionConfig.h"
#include "config/tables/DragonBoatFesMissionData.h"
#include "config/tables/DragonBoatFesMissionRewardPart.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using MissionRow = std::shared_ptr<Config::DragonBoatFesMissionData>;

bool MakesMoreThanOne(const MissionRow& row) {
    return row && row->RewardMakeCount > 1;
}

}  // namespace

void PlayerLogic::SetGotZongZiCount(int32_t value) {
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    gotZongZiCount = std::max(0, value);
    account.PlayersGotZZCount()[saveSymbol] = gotZongZiCount;
    if (account.MaxSaveGotZZCount() < gotZongZiCount) account.SetMaxSaveGotZZCount(gotZongZiCount);
    OnGotZongZiCount.Invoke(gotZongZiCount);
    CheckDBRewardCondition();
    account.Save();
}

void PlayerLogic::SetGotMakeZongZiCount(int32_t value) {
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    gotMakeZongZiCount = std::max(0, value);
    account.PlayersGotMakeZZCount()[saveSymbol] = gotMakeZongZiCount;
    OnGotMakeZongZiCount.Invoke(gotMakeZongZiCount);
    account.Save();
}

void PlayerLogic::CheckDBRewardCondition() {
    if (!ConfigDataMgr::GetFesDBMissionConfig()) return;
    auto reached = ConfigDataMgr::GetFesDBUnlockRewardData(gotZongZiCount);
    if (!reached) return;
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    for (const Config::DragonBoatFesMissionRewardPart* row : *reached) {
        if (!row) continue;
        auto& got = account.HasGotDBRewardId();
        if (std::find(got.begin(), got.end(), row->Id) == got.end()) got.push_back(row->Id);
        for (int32_t id : row->UnlockTalent) account.UnlockItem(UnlockItemType::Talent, id);
        for (int32_t id : row->UnlockEquip) account.UnlockItem(UnlockItemType::Equip, id);
        for (int32_t id : row->UnlockSuperEquip) account.UnlockItem(UnlockItemType::SuperEquip, id);
    }
}

void PlayerLogic::CreateOrRefreshDBMissionDaily() {
    std::shared_ptr<Config::DragonBoatFesMissionConfig> config = ConfigDataMgr::GetFesDBMissionConfig();
    if (!config) {
        engine::Log::Error("PlayerLogic: no festival mission table to draw today's missions from");
        return;
    }
    std::vector<std::pair<float, MissionRow>> keyed;
    for (const MissionRow& row : config->BaseItemList)
        if (row) keyed.emplace_back(engine::Random::value(), row);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t taken =
        std::min(keyed.size(), static_cast<std::size_t>(std::max(0, config->MissionCount)));
    std::vector<MissionRow> chosen;
    for (std::size_t i = 0; i < taken; ++i) chosen.push_back(keyed[i].second);

    std::vector<MissionRow> spare;
    for (const MissionRow& row : config->BaseItemList)
        if (row && row->RewardMakeCount <= 1 && std::find(chosen.begin(), chosen.end(), row) == chosen.end())
            spare.push_back(row);

    std::vector<MissionRow> today;
    int manyMakings = 0;
    bool replacing = false;
    for (const MissionRow& row : chosen) {
        if (!replacing && MakesMoreThanOne(row) && ++manyMakings > 1) replacing = true;
        if (!replacing) {
            today.push_back(row);
            continue;
        }
        // An empty spare pool leaves the day one mission short rather than a second one of many makings.
        if (spare.empty()) continue;
        const int at = engine::Random::Range(0, static_cast<int>(spare.size()));
        today.push_back(spare[static_cast<std::size_t>(at)]);
        spare.erase(spare.begin() + at);
    }

    fesDBMission.clear();
    // A mission item takes nothing from its row yet: only the number of the day's missions shows.
    for (std::size_t i = 0; i < today.size(); ++i)
        fesDBMission.push_back(std::make_shared<FesDBMissionItemLogic>());

    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    account.PlayersFesDBMission()[saveSymbol] = fesDBMission;
    fesDBMisLastRefreshTime = GameMgr::NetworkNow();
    account.PlayersFesDBMisRefreshTimeDic()[saveSymbol] = fesDBMisLastRefreshTime;
    account.Save();
}

void PlayerLogic::InitFesDBRelative() {
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    const int32_t got = account.PlayersGotZZCount().try_emplace(saveSymbol, 0).first->second;
    const int32_t made = account.PlayersGotMakeZZCount().try_emplace(saveSymbol, 0).first->second;
    SetGotZongZiCount(got);
    SetGotMakeZongZiCount(made);

    auto missions = account.PlayersFesDBMission().find(saveSymbol);
    if (missions != account.PlayersFesDBMission().end()) {
        fesDBMission = missions->second;
    } else {
        account.PlayersFesDBMission()[saveSymbol] = {};
        CreateOrRefreshDBMissionDaily();
    }

    auto stamp = account.PlayersFesDBMisRefreshTimeDic().find(saveSymbol);
    if (stamp != account.PlayersFesDBMisRefreshTimeDic().end()) {
        fesDBMisLastRefreshTime = stamp->second;
    } else {
        fesDBMisLastRefreshTime = GameMgr::NetworkNow();
        account.PlayersFesDBMisRefreshTimeDic()[saveSymbol] = fesDBMisLastRefreshTime;
    }
}

}  // namespace Halvoran
