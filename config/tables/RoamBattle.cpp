/*
 * Hands the base effect's fields to the visitor first, then the battle's own count and list of
 * ends.
 */
#include "config/tables/RoamBattle.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamBattle::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "Count", Count);
    Field(v, "BattleEndDatas", BattleEndDatas);
}

}  // namespace Halvoran::Config
