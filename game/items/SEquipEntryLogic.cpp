#include "game/items/SEquipEntryLogic.h"

#include "config/tables/SEquipEntryData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SEquipEntryLogic::Init(const Config::SEquipEntryData& row) {
    id = row.Id;
}

void SEquipEntryLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("id", id);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SEquipEntryLogic, "SEquipEntryLogic")
