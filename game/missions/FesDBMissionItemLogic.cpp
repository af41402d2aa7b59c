#include "game/missions/FesDBMissionItemLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

FesDBMissionItemLogic::FesDBMissionItemLogic() = default;

void FesDBMissionItemLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("hasFinished", hasFinished);
    ar.Field("rewardMakeCount", rewardMakeCount);
    ar.Field("missionRequiresValue", missionRequiresValue);
    ar.Field("missionProcessValue", missionProcessValue);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::FesDBMissionItemLogic, "FesDBMissionItemLogic")
