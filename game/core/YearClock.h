#pragma once
// The two repeating routines that make game time pass while a life runs: one game year every 2 / speed
// real seconds and the player's short timers every 1 / speed real seconds. Both keep the player that was
// current when they started and run under one routine group, so a samsara's stop of all routines ends them.
#include <memory>

#include "engine/tasks/Routine.h"

namespace Halvoran {

class PlayerLogic;

class YearClock {
public:
    static constexpr const char* kGroup = "PlayerStatusWnd";

    // Starts both routines for the current player.
    static void Start();
    // A tick runs only in a running life of a living player, outside battle, with time not paused; a tick
    // that fails is skipped, not delayed.
    static bool GateHolds(const PlayerLogic& remembered);
    // One game year: speed-up time, the yearly update, the random events' cool-downs.
    static void PassYear(PlayerLogic& remembered);

    static engine::Routine AutoChangeAttr(std::shared_ptr<PlayerLogic> remembered);
    static engine::Routine AutoChangeTime(std::shared_ptr<PlayerLogic> remembered);
};

}  // namespace Halvoran
