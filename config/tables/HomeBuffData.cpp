/*
 * Passes the fields of one home effect to a visitor under their table names. BuffType is the only
 * one marked required here.
 */
#include "config/tables/HomeBuffData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void HomeBuffData::Visit(FieldVisitor& v) {
    Field(v, "Rate", Rate);
    Field(v, "BuffType", BuffType, Need::Required);
    Field(v, "Value", Value);
    Field(v, "IsRange", IsRange);
    Field(v, "Min", Min);
    Field(v, "Max", Max);
    Field(v, "isPercent", isPercent);
    Field(v, "Duration", Duration);
    Field(v, "TakeHerbLimit", TakeHerbLimit);
}

}  // namespace Halvoran::Config
