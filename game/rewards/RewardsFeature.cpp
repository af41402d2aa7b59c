/*
 * Sets up the rewards feature by registering the reward box tip's type.
 */
#include "game/Features.h"
#include "game/rewards/RewardBoxTip.h"

namespace Halvoran {

void Features::RegisterRewards() {
    RewardBoxTip::RegisterType();
}

}  // namespace Halvoran
