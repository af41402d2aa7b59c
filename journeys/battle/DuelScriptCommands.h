#pragma once
// Journey commands on the player's duel state: a run begun, duel rewards granted as an event grants
// them, and the reward tip and the saved duel state checked against the model.

namespace Halvoran {

class DuelScriptCommands {
public:
    // apo-reset, apo-reward ATTR VALUE..., expect-apo-reward-tip, expect-apo-state LV KINDS ATTR FLAT...
    static void Install();
};

}  // namespace Halvoran
