/*
 * Visits the ItemData part, then the sect's own fields; the grade and stand point are marked
 * Required, while the level needs start at 0 and the lists empty.
 */
#include "config/tables/SectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "SectLv", SectLv, Need::Required);
    Field(v, "SectStandPoint", SectStandPoint, Need::Required);
    Field(v, "HighLvNeed", HighLvNeed);
    Field(v, "BodyLvNeed", BodyLvNeed);
    Field(v, "SectBuffs", SectBuffs);
    Field(v, "SectGongfaLvs", SectGongfaLvs);
    Field(v, "SectPositions", SectPositions);
}

}  // namespace Halvoran::Config
