/*
 * Hands one box level and its weight to a visitor, neither required.
 */
#include "config/tables/MissionBoxData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void MissionBoxData::Visit(FieldVisitor& v) {
    Field(v, "Rate", Rate);
    Field(v, "Lv", Lv);
}

}  // namespace Halvoran::Config
