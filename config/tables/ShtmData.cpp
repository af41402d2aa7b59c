/*
 * Lists the fields of the row for the visitor; only Id is marked required.
 */
#include "config/tables/ShtmData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ShtmData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "AreaCount", AreaCount);
    Field(v, "Speed", Speed);
}

}  // namespace Halvoran::Config
