/*
 * Hands one growth step to a visitor; the level is required, the rest keep defaults.
 */
#include "config/tables/InitialAttrData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void InitialAttrData::Visit(FieldVisitor& v) {
    Field(v, "HighLv", HighLv, Need::Required);
    Field(v, "Value", Value);
    Field(v, "CalculateType", CalculateType);
}

}  // namespace Halvoran::Config
