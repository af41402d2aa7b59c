#include "game/home/PetLogic.h"

#include <algorithm>

#include "config/tables/PetItemData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void PetLogic::SetMoodValue(float value) { moodValue = std::clamp(value, 0.0f, 100.0f); }

void PetLogic::Init(const Config::PetItemData& row) {
    name = row.Name;
}

void PetLogic::Load() {}

void PetLogic::ResetWalk() { isWalk = false; }

void PetLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("name", name);
    ar.Field("isCarried", isCarried);
    ar.Field("isWalk", isWalk);
    ar.Field("walkCd", walkCd);
    ar.Field("moodValue", moodValue);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::PetLogic, "PetLogic")
