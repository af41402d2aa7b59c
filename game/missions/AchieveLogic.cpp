#include "game/missions/AchieveLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void AchieveLogic::CheckCondition(bool /*showTip*/) {}

void AchieveLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("type", type);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::AchieveLogic, "AchieveLogic")
