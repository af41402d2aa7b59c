/*
 * Copies the name and id out of a profession row and saves both, so a load restores them without
 * reading the row.
 */
#include "game/character/ProfessionLogic.h"

#include "config/tables/ProfessionData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void ProfessionLogic::Init(const Config::ProfessionData& data) {
    name = data.Name;
    id = data.Id;
}

void ProfessionLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("name", name);
    ar.Field("id", id);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ProfessionLogic, "ProfessionLogic")
