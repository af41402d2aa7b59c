/*
 * Visits the common battle outcome first, then adds the list of duel gains.
 */
#include "config/tables/ApoBattleEndData.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoBattleEndData::Visit(FieldVisitor& v) {
    BattleEndData::Visit(v);
    Field(v, "ApoRewardData", ApoRewardData);
}

}  // namespace Halvoran::Config
