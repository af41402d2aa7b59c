/*
 * Passes one pet row to a field visitor, the inherited item fields first and the pet's own after
 * them.
 */
#include "config/tables/PetItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PetItemData::Visit(FieldVisitor& v) {
    // This override replaces the base one, so without this call the inherited fields would not be
    // visited.
    ItemData::Visit(v);
    Field(v, "Type", Type);
    Field(v, "PetLv", PetLv, Need::Required);
    Field(v, "AtkType", AtkType);
    Field(v, "Buffs", Buffs);
    Field(v, "FixedEntries", FixedEntries);
    Field(v, "RandEntries", RandEntries);
    Field(v, "FindMinLv", FindMinLv);
    Field(v, "FindMaxLv", FindMaxLv);
}

}  // namespace Halvoran::Config
