/*
 * Visits a dialogue effect as the base effect's fields followed by its own words, count, rewards
 * and buffs.
 */
#include "config/tables/DialogOptionEffectData.h"

#include "config/model/EffectData.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void DialogOptionEffectData::Visit(FieldVisitor& v) {
    // This override replaces the base visit, so the base fields are reached only through this
    // call.
    OptionEffectData::Visit(v);
    Field(v, "Words", Words);
    Field(v, "Count", Count);
    Field(v, "Rewards", Rewards);
    Field(v, "Buffs", Buffs);
}

}  // namespace Halvoran::Config
