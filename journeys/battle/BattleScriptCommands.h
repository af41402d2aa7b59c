#pragma once
// Journey commands of battles: beginning one as the debug tools do and checking the manager's state
// against what the windows show.

namespace Halvoran {

class BattleScriptCommands {
public:
    // start-battle TYPE LEVEL, end-battle Win|Lose|Draw, expect-in-battle yes|no,
    // expect-battle-result Win|Lose|Draw, expect-shown-character-role LeftLeader|RightLeader
    static void Install();
};

}  // namespace Halvoran
