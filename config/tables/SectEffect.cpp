/*
 * Passes all four fields whichever kind of effect is set; only Type is marked Required, and
 * IsPercent starts as false.
 */
#include "config/tables/SectEffect.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectEffect::Visit(FieldVisitor& v) {
    Field(v, "Type", Type, Need::Required);
    Field(v, "Value", Value);
    Field(v, "IsPercent", IsPercent);
    Field(v, "DurationYears", DurationYears);
}

}  // namespace Halvoran::Config
