/*
 * Passes one reward box to a field visitor, the inherited item fields first, then its frame, level
 * and two reward lists.
 */
#include "config/tables/RewardBoxData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RewardBoxData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "RimQuality", RimQuality);
    // Queries choose boxes by this level.
    Field(v, "RewardBoxLv", RewardBoxLv, Need::Required);
    Field(v, "NormalRewardList", NormalRewardList);
    Field(v, "SectRewardList", SectRewardList);
}

}  // namespace Halvoran::Config
