#pragma once
// Journey commands on the event library: what waits on the life for a later year.

namespace Halvoran {

class EventScriptCommands {
public:
    // expect-pending-until GUID COUNT
    static void Install();
};

}  // namespace Halvoran
