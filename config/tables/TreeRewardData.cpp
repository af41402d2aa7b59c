/*
 * Visits the inherited RewardData fields first, then Weight, which isn't marked required.
 */
#include "config/tables/TreeRewardData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TreeRewardData::Visit(FieldVisitor& v) {
    RewardData::Visit(v);
    Field(v, "Weight", Weight);
}

}  // namespace Halvoran::Config
