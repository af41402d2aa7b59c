#pragma once
// Waits counted in played time: real time at each frame's game speed. A wait fixed by the speed at its start
// would keep a clock slowed to a hundredth (speed 0) stalled for minutes after the speed went up again.
#include "engine/tasks/WaitUntil.h"

namespace Halvoran {

// Yielded by a routine: goes on once `seconds` of played time have passed.
engine::WaitUntil WaitPlayed(float seconds);

}  // namespace Halvoran
