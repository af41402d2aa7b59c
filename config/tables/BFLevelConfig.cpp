/*
 * Passes the battle-field levels, the street-battle opponents, the top-grade card limits and the
 * battle's event id to a visitor.
 */
#include "config/tables/BFLevelConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BFLevelConfig::Visit(FieldVisitor& v) {
    Field(v, "BfLevelItemDatas", BfLevelItemDatas);
    Field(v, "SBLevelDatas", SBLevelDatas);
    Field(v, "AICardLimitDatas", AICardLimitDatas);
    Field(v, "CardBattleEventGuid", CardBattleEventGuid);
}

}  // namespace Halvoran::Config
