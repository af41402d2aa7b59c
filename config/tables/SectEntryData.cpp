/*
 * Passes the attribute, marked Required, then the note and the nested list of entries per grade.
 */
#include "config/tables/SectEntryData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectEntryData::Visit(FieldVisitor& v) {
    Field(v, "AttrType", AttrType, Need::Required);
    Field(v, "Note", Note);
    Field(v, "AffixDatas", AffixDatas);
}

}  // namespace Halvoran::Config
