/*
 * Holds a facility type number with a clamped level, turns that level into its display name, and
 * saves both together with a separate text.
 */
#include "game/sect/SectFacilityPara.h"

#include <algorithm>

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/sect/SectFacilityLogic.h"

namespace Halvoran {

void SectFacilityPara::SetLevel(int32_t v) {
    // A level of 0 is stored as the lowest level, 1.
    level = std::clamp(v, SectFacilityLogic::kMinLevel, SectFacilityLogic::kMaxLevel);
}

void SectFacilityPara::Init(int32_t facilityId, int32_t facilityLevel) {
    id = facilityId;
    SetLevel(facilityLevel);
}

// Gives an empty string when the level has no name.
std::string SectFacilityPara::SetFacilityLvTxt(int32_t) const {
    return SectFacilityLogic::GetLevelName(level).value_or(std::string());
}

void SectFacilityPara::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("level", level);
    ar.Field("lv", lv);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SectFacilityPara, "SectFacilityPara")
