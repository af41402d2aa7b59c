/*
 * Presents a constitution's four fields to a visitor by name, with only the Id required.
 */
#include "config/tables/ConstitutionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ConstitutionData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Desc", Desc);
    Field(v, "Quality", Quality);
}

}  // namespace Halvoran::Config
