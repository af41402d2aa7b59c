#pragma once
// Journey commands of the testers' panel: checks of what its feature controls open.

namespace Halvoran {

class DebugScriptCommands {
public:
    // expect-card-window, expect-panel-control
    static void Install();
};

}  // namespace Halvoran
