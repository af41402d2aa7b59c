/*
 * Visits the growth bounds and percent flag for one art quality, with only the quality marked
 * required.
 */
#include "config/tables/EntryLvData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EntryLvData::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Min", Min);
    Field(v, "Max", Max);
    Field(v, "IsPercent", IsPercent);
}

}  // namespace Halvoran::Config
