/*
 * Hands an event row's fields to a FieldVisitor by key, marking only Id as required.
 */
#include "config/tables/SectEventData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectEventData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "State", State);
    Field(v, "Desc", Desc);
    Field(v, "SectEffects", SectEffects);
}

}  // namespace Halvoran::Config
