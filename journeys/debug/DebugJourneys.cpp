/*
 * Hooks the debug script commands into the journeys' shared installer class.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/debug/DebugScriptCommands.h"

namespace Halvoran {

void Journeys::InstallDebug() {
    DebugScriptCommands::Install();
}

}  // namespace Halvoran
