/*
 * Hands a position and its holder bounds to a FieldVisitor; only SectPosition is marked as
 * required.
 */
#include "config/tables/SectPosNumData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectPosNumData::Visit(FieldVisitor& v) {
    Field(v, "SectPosition", SectPosition, Need::Required);
    Field(v, "Min", Min);
    Field(v, "Max", Max);
}

}  // namespace Halvoran::Config
