/*
 * Visits the reward rows through the base first, then the two separate event lists.
 */
#include "config/tables/CloudGameRewardConfig.h"

namespace Halvoran::Config {

void CloudGameRewardConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig::Visit(v);
    Field(v, "CloudGameEventGuid", CloudGameEventGuid);
    Field(v, "AimEventGuid", AimEventGuid);
}

}  // namespace Halvoran::Config
