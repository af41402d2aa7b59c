/*
 * Passes the archery rewards and the level rows to a visitor under their table keys.
 */
#include "config/tables/ArcherySuccessConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ArcherySuccessConfig::Visit(FieldVisitor& v) {
    Field(v, "ArcheryRewards", ArcheryRewards);
    Field(v, "LvDatas", LvDatas);
}

}  // namespace Halvoran::Config
