/*
 * Visits the base table's fields, then the map the table as a whole belongs to.
 */
#include "config/tables/RoamBuildingConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamBuildingConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<RoamBuildingData>::Visit(v);
    Field(v, "RoamType", RoamType);
}

}  // namespace Halvoran::Config
