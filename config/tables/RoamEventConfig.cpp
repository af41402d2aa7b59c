/*
 * Visits the base table's fields, then its map and three event graph ids, which CheckEvents
 * requires to be filled on the duel map alone.
 */
#include "config/tables/RoamEventConfig.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamEventConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<RoamEventData>::Visit(v);
    Field(v, "Type", Type);
    Field(v, "TriggerGreatEventGuid", TriggerGreatEventGuid);
    Field(v, "ApoTopEventGuid", ApoTopEventGuid);
    Field(v, "BowFragSysEventGuid", BowFragSysEventGuid);
}

}  // namespace Halvoran::Config
