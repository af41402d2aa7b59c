#include "game/cultivation/SpecialRewardLogic.h"

#include "config/model/SpecialRewardData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SpecialRewardLogic::Init(const Config::SpecialRewardData& row) { specialType = row.SpecialType; }

void SpecialRewardLogic::TakeEffect(CharacterLogic*, bool) {}

void SpecialRewardLogic::Serialize(engine::save::Archive& ar) { ar.Field("specialType", specialType); }

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SpecialRewardLogic, "SpecialRewardLogic")
