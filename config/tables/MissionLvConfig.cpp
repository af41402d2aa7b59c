/*
 * Hands the list of mission levels to a visitor, not required.
 */
#include "config/tables/MissionLvConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void MissionLvConfig::Visit(FieldVisitor& v) {
    Field(v, "MissionLvs", MissionLvs);
}

}  // namespace Halvoran::Config
