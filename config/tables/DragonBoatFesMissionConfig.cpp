/*
 * Extends the mission table's visit with the daily count and the reward tiers.
 */
#include "config/tables/DragonBoatFesMissionConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void DragonBoatFesMissionConfig::Visit(FieldVisitor& v) {
    // The mission rows belong to the base table; without this call they would not be visited.
    BaseConfig<DragonBoatFesMissionData>::Visit(v);
    Field(v, "MissionCount", MissionCount);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config
