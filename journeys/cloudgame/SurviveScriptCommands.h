#pragma once
// Journey commands of the tribulation: setting the practice level as the debug tools do, starting the
// breakthrough as the breakthrough panel's confirmation does, blocking the bolt of the round and
// checking what the survive form shows against the trial.

namespace Halvoran {

class SurviveScriptCommands {
public:
    // set-practice-level, expect-practice-level, break-through, expect-survive, expect-survive-bolt,
    // tap-bolt
    static void Install();
};

}  // namespace Halvoran
