/*
 * Visits the base effect's fields, then the flag and the reward list for the duel map.
 */
#include "config/tables/RoamInspiration.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamInspiration::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "IsApo", IsApo);
    Field(v, "ApoRewardData", ApoRewardData);
}

}  // namespace Halvoran::Config
