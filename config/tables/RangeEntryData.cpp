/*
 * Passes one attribute entry to a field visitor; the attribute is required, so it cannot silently
 * stay at Atk.
 */
#include "config/tables/RangeEntryData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RangeEntryData::Visit(FieldVisitor& v) {
    Field(v, "AttrType", AttrType, Need::Required);
    Field(v, "MinValue", MinValue);
    Field(v, "MaxValue", MaxValue);
    Field(v, "IsPercent", IsPercent);
}

}  // namespace Halvoran::Config
