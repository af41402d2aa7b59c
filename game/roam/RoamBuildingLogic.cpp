#include "game/roam/RoamBuildingLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void RoamBuildingLogic::Serialize(engine::save::Archive&) {}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::RoamBuildingLogic, "RoamBuildingLogic")
