/*
 * Hands a facility row's fields to a FieldVisitor by key; only Type is marked as required.
 */
#include "config/tables/SectFacilityData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectFacilityData::Visit(FieldVisitor& v) {
    Field(v, "Type", Type, Need::Required);
    Field(v, "Title", Title);
    Field(v, "GradeConfigs", GradeConfigs);
}

}  // namespace Halvoran::Config
