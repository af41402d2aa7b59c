/*
 * Lists a fish quality weight's fields; Quality is required, while a missing power keeps its
 * default.
 */
#include "config/model/FishQualityPower.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishQualityPower::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "power", power);
}

}  // namespace Halvoran::Config
