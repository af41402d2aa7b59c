/*
 * Visits the shared option fields, then the draw's size, its repeat rule and its pool.
 */
#include "config/tables/ApoRewardOptionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ApoRewardOptionData::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
    Field(v, "Count", Count);
    Field(v, "CanDup", CanDup);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config
