/*
 * Hands the fields of one tree event to a visitor under their table names; only Id is marked
 * required.
 */
#include "config/tables/TreeEventData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TreeEventData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Description", Description);
    Field(v, "PreCondition", PreCondition);
    Field(v, "BuffDatas", BuffDatas);
}

}  // namespace Halvoran::Config
