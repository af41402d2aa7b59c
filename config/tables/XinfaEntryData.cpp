/*
 * Passes one attribute's entry row to a visitor; AttrType is marked required, the three lists are
 * not.
 */
#include "config/tables/XinfaEntryData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaEntryData::Visit(FieldVisitor& v) {
    Field(v, "AttrType", AttrType, Need::Required);
    Field(v, "Tags", Tags);
    Field(v, "AffixDatas", AffixDatas);
    Field(v, "SectNames", SectNames);
}

}  // namespace Halvoran::Config
