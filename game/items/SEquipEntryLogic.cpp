/*
 * Ties a condition counter to the id of its entry row. The condition object exists from
 * construction, and the getter replaces a null one left by a load or by the setter.
 */
#include "game/items/SEquipEntryLogic.h"

#include "config/tables/SEquipEntryData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/items/SEEntryLogic.h"

namespace Halvoran {

SEquipEntryLogic::SEquipEntryLogic() : entryCondition(std::make_shared<SEEntryLogic>()) {}

const std::shared_ptr<SEEntryLogic>& SEquipEntryLogic::EntryCondition() {
    if (!entryCondition) entryCondition = std::make_shared<SEEntryLogic>();
    return entryCondition;
}

void SEquipEntryLogic::Init(const Config::SEquipEntryData& row) {
    // Init on the condition keeps old counters, so a new object is what makes them start from
    // zero.
    entryCondition = std::make_shared<SEEntryLogic>();
    entryCondition->Init(row.Condition);
    id = row.Id;
}

void SEquipEntryLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("entryCondition", entryCondition);
    ar.Field("id", id);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SEquipEntryLogic, "SEquipEntryLogic")
