/*
 * Hands a mission to a visitor, the inherited item fields first and then its own; none of its own
 * is required, so an unset mission keeps level range 0 to 0.
 */
#include "config/tables/MissionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void MissionData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "MissionStandPoint", MissionStandPoint);
    Field(v, "MinLv", MinLv);
    Field(v, "MaxLv", MaxLv);
    Field(v, "MissionType", MissionType);
    Field(v, "SectLv", SectLv);
    Field(v, "Duration", Duration);
    Field(v, "CloudLv", CloudLv);
    Field(v, "MainRewards", MainRewards);
    Field(v, "OtherRewards", OtherRewards);
    Field(v, "NeedHarmonicCount", NeedHarmonicCount);
}

}  // namespace Halvoran::Config
