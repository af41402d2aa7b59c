/*
 * Passes one battle-field level to a visitor; only BFLevel, which the level lookups match on, is
 * marked required.
 */
#include "config/tables/BFLevelItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BFLevelItemData::Visit(FieldVisitor& v) {
    Field(v, "BFLevel", BFLevel, Need::Required);
    Field(v, "Cost", Cost);
    Field(v, "AILevelDatas", AILevelDatas);
    Field(v, "BFRewards", BFRewards);
}

}  // namespace Halvoran::Config
