/*
 * Makes a festival mission from its table row and turns reached progress into extra make counts
 * for the current player. Init copies goal and reward out of the row, so finishing needs no table
 * lookup. Setting the progress finishes nothing by itself; RefreshMissionFinishState has to be
 * called afterwards.
 */
#include "game/missions/FesDBMissionItemLogic.h"

#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/DragonBoatFesMissionConfig.h"
#include "config/tables/DragonBoatFesMissionData.h"
#include "engine/core/Log.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

FesDBMissionItemLogic::FesDBMissionItemLogic() = default;

bool FesDBMissionItemLogic::Init(int32_t tmpId) {
    std::shared_ptr<Config::DragonBoatFesMissionData> row = ConfigDataMgr::FindFesDBMissionDataByID(tmpId);
    if (!row) {
        engine::Log::Error("FesDBMissionItemLogic: no festival mission row " + std::to_string(tmpId));
        return false;
    }
    id = row->Id;
    type = FesDBMissionTypeOf(row->MissionsRequires.Type);
    rewardMakeCount = row->RewardMakeCount;
    missionRequiresValue = row->MissionsRequires.Value;
    missionProcessValue = 0;
    hasFinished = false;
    return true;
}

void FesDBMissionItemLogic::RefreshMissionFinishState() {
    // A goal of zero or less never finishes. With goal 5, progress 4 returns here and 5 goes on;
    // the flag set next stops a second call from granting again.
    if (hasFinished || missionRequiresValue <= 0 || missionProcessValue < missionRequiresValue) return;
    hasFinished = true;
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->SetGotMakeZongZiCount(player->GotMakeZongZiCount() + rewardMakeCount);
}

// These names identify the fields in a save, so renaming one breaks the match with existing saves.
void FesDBMissionItemLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("type", type);
    ar.Field("hasFinished", hasFinished);
    ar.Field("rewardMakeCount", rewardMakeCount);
    ar.Field("missionRequiresValue", missionRequiresValue);
    ar.Field("missionProcessValue", missionProcessValue);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::FesDBMissionItemLogic, "FesDBMissionItemLogic")
