/*
 * Visits the base effect's fields, then the duel flag and the duel rewards.
 */
#include "config/tables/RoamDance.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamDance::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "IsApo", IsApo);
    Field(v, "ApoRewardData", ApoRewardData);
}

}  // namespace Halvoran::Config
