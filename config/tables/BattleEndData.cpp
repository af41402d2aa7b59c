/*
 * Passes a battle outcome with its rewards and buffs to a visitor; no field is marked required.
 */
#include "config/tables/BattleEndData.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BattleEndData::Visit(FieldVisitor& v) {
    Field(v, "Type", Type);
    Field(v, "Rewards", Rewards);
    Field(v, "Buffs", Buffs);
}

}  // namespace Halvoran::Config
