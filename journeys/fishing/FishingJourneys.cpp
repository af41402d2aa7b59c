/*
 * Hooks the fishing script commands into the journeys' shared installer class.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/fishing/FishingScriptCommands.h"

namespace Halvoran {

void Journeys::InstallFishing() {
    FishingScriptCommands::Install();
}

}  // namespace Halvoran
