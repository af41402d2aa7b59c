/*
 * Visits the inherited affix fields before its own sect grade, which is marked Required.
 */
#include "config/tables/SectAffixData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectAffixData::Visit(FieldVisitor& v) {
    XinfaAffixData::Visit(v);
    Field(v, "SectLv", SectLv, Need::Required);
}

}  // namespace Halvoran::Config
