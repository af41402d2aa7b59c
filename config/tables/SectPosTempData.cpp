/*
 * Hands a sect grade and its position list to a FieldVisitor; only SectLv is required.
 */
#include "config/tables/SectPosTempData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectPosTempData::Visit(FieldVisitor& v) {
    Field(v, "SectLv", SectLv, Need::Required);
    Field(v, "SectPosNumDatas", SectPosNumDatas);
}

}  // namespace Halvoran::Config
