/*
 * Builds a roaming building from its config row and saves it. Init copies the row's values and
 * draws the name once; Serialize stores that name, so a loaded building keeps it instead of
 * drawing another.
 */
#include "game/roam/RoamBuildingLogic.h"

#include "config/tables/RoamBuildingData.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

// The visited mark is not reset here, so an object initialised again keeps it.
void RoamBuildingLogic::Init(const Config::RoamBuildingData& row, RoamType t) {
    id = row.Id;
    type = row.Type;
    consume = row.Consume;
    name = GetBuildingName(&row);
    roamType = t;
}

std::string RoamBuildingLogic::GetBuildingName(const Config::RoamBuildingData* row) {
    if (!row) return {};
    if (row->FrontName.empty()) return row->Name;
    // With three front names the draw is Range(0, 2), which gives 0 or 1.
    const int count = static_cast<int>(row->FrontName.size());
    // The draw's upper end is exclusive, so of two or more names the last never comes.
    const int pick = count == 1 ? 0 : engine::Random::Range(0, count - 1);
    return row->FrontName[pick] + row->Name;
}

void RoamBuildingLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
    ar.Field("name", name);
    ar.Field("hasRoamed", hasRoamed);
    ar.Field("type", type);
    ar.Field("consume", consume);
    ar.Field("roamType", roamType);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::RoamBuildingLogic, "RoamBuildingLogic")
