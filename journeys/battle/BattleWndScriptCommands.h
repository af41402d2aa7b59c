#pragma once
// Journey commands of the battle window: what its role views, hp displays and wall show against the
// battle manager's model.

namespace Halvoran {

class BattleWndScriptCommands {
public:
    // expect-battle-shown, expect-battle-exchanges MIN, expect-wall-marks MIN,
    // expect-opponent-role LeftLeader|RightLeader
    static void Install();
};

}  // namespace Halvoran
