/*
 * Visits a score band's two fields, neither of which is marked as required.
 */
#include "config/tables/CloudGameRewardPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CloudGameRewardPart::Visit(FieldVisitor& v) {
    Field(v, "MinCount", MinCount);
    Field(v, "RewardEventGuid", RewardEventGuid);
}

}  // namespace Halvoran::Config
