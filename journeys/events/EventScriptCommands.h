#pragma once
// Journey commands on the event library: what waits on the life for a later year, and whom an event bound
// to it.

namespace Halvoran {

class EventScriptCommands {
public:
    // expect-pending-until GUID COUNT, expect-partner KIND [NAME]
    static void Install();
};

}  // namespace Halvoran
