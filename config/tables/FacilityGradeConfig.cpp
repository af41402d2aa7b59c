/*
 * Names the fields of one facility grade to a FieldVisitor.
 */
#include "config/tables/FacilityGradeConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FacilityGradeConfig::Visit(FieldVisitor& v) {
    Field(v, "Description", Description);
    // The one field marked required here.
    Field(v, "Level", Level, Need::Required);
    Field(v, "Consume", Consume);
    Field(v, "GradeEffect", GradeEffect);
}

}  // namespace Halvoran::Config
