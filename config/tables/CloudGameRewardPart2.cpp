/*
 * Visits the ending, which is required, and its event; the empty base adds nothing.
 */
#include "config/tables/CloudGameRewardPart2.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CloudGameRewardPart2::Visit(FieldVisitor& v) {
    Field(v, "EndType", EndType, Need::Required);
    Field(v, "RoamEventGuid", RoamEventGuid);
}

}  // namespace Halvoran::Config
