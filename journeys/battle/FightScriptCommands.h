#pragma once
// Journey commands of the monster fight: a known tap target for the running bout, the board's first rush
// job made a monster fight, a cloud bout opened as the cloud trial opens it, and checks of what the form
// shows against the bout and of the pay in the bag.

namespace Halvoran {

class FightScriptCommands {
public:
    // set-fight-target, set-rush-job-type, open-cloud-bout, expect-fight, expect-fight-paid, expect-press,
    // expect-cloud-bout-settled
    static void Install();
};

}  // namespace Halvoran
