#pragma once
// Journey commands on the roaming map: what the map shows against the trip the player holds, the roam
// points and chances, and the yearly roam step.

namespace Halvoran {

class RoamScriptCommands {
public:
    // expect-roam-map N, expect-roam-visited I yes|no, expect-roam-points N, expect-roam-chances N,
    // set-roam-chances N, roam-years N, expect-in-roam yes|no, expect-roam-closed, expect-apo-map STEPS N
    static void Install();
};

}  // namespace Halvoran
