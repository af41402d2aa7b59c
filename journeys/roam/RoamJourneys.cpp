/*
 * Registers the roaming map's journey commands through RoamScriptCommands::Install.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/roam/RoamScriptCommands.h"

namespace Halvoran {

void Journeys::InstallRoam() {
    RoamScriptCommands::Install();
}

}  // namespace Halvoran
