/*
 * Visits the fields of the option effect it builds on, then the count, rewards and buffs it adds.
 */
#include "config/tables/GetRewardOptionEffectData.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void GetRewardOptionEffectData::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "Count", Count);
    Field(v, "Rewards", Rewards);
    Field(v, "Buffs", Buffs);
}

}  // namespace Halvoran::Config
