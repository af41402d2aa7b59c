/*
 * Names the fields of a range for a visitor, insisting on both bounds but not on IsPercent.
 */
#include "config/model/RangeData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RangeData::Visit(FieldVisitor& v) {
    Field(v, "Min", Min, Need::Required);
    Field(v, "Max", Max, Need::Required);
    Field(v, "IsPercent", IsPercent);
}

}  // namespace Halvoran::Config
