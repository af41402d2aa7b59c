/*
 * Exposes an entry's id, nested condition and rewards to the visitor, with none marked Required.
 */
#include "config/tables/SEquipEntryData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SEquipEntryData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id);
    Field(v, "Condition", Condition);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config
