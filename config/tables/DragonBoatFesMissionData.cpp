/*
 * Visits the common item fields of a mission, then its token yield and its goal.
 */
#include "config/tables/DragonBoatFesMissionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void DragonBoatFesMissionData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "RewardMakeCount", RewardMakeCount);
    // The goal is a nested struct with a Visit of its own.
    Field(v, "MissionsRequires", MissionsRequires);
}

}  // namespace Halvoran::Config
