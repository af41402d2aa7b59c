/*
 * Visits a mission goal, whose counter type is required while the count to reach is not.
 */
#include "config/tables/DragonBoatFesMissionPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void DragonBoatFesMissionPart::Visit(FieldVisitor& v) {
    Field(v, "Type", Type, Need::Required);
    Field(v, "Value", Value);
}

}  // namespace Halvoran::Config
