#pragma once
// Commands a journey script can call on the running game ("call game-speed 20"): the speed knob of the
// debug tools, their life lock, and read-only checks on the current life.

namespace Halvoran {

class GameScriptCommands {
public:
    // game-speed F, expect-player-name NAME, expect-player-years MIN [MAX],
    // expect-player-samsara LIVES FORMER_NAME, lock-life (flips it)
    static void Install();
};

}  // namespace Halvoran
