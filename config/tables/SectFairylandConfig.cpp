/*
 * Hands the fairyland settings to a FieldVisitor by key: the three cool-downs are marked as
 * required, the two lists are not.
 */
#include "config/tables/SectFairylandConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectFairylandConfig::Visit(FieldVisitor& v) {
    Field(v, "CushionCdTime", CushionCdTime, Need::Required);
    Field(v, "PracticeDatas", PracticeDatas);
    Field(v, "StatueCdTime", StatueCdTime, Need::Required);
    Field(v, "CornucopiaCdTime", CornucopiaCdTime, Need::Required);
    Field(v, "ShtmDatas", ShtmDatas);
}

}  // namespace Halvoran::Config
