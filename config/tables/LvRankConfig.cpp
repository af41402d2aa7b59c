/*
 * Hands the list of rank increases to a visitor, not required.
 */
#include "config/tables/LvRankConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LvRankConfig::Visit(FieldVisitor& v) {
    Field(v, "RankDatas", RankDatas);
}

}  // namespace Halvoran::Config
