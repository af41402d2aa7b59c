/*
 * Visits the job rows through the base, then both ends of the cool-down range.
 */
#include "config/tables/RushJobConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RushJobConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig::Visit(v);
    Field(v, "MinCD", MinCD);
    Field(v, "MaxCD", MaxCD);
}

}  // namespace Halvoran::Config
