#pragma once
// Journey commands on learnt arts: what the learnt-arts panel and the status rim show against the model.

namespace Halvoran {

class XinfaScriptCommands {
public:
    // expect-learnt-xinfas N, expect-xinfa-shown, expect-exp-speed-above V, expect-learn-cooldown on|off
    static void Install();
};

}  // namespace Halvoran
