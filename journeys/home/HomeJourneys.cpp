/*
 * Hands the home commands over to the shared journey installer.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/home/HomeScriptCommands.h"

namespace Halvoran {

void Journeys::InstallHome() {
    HomeScriptCommands::Install();
}

}  // namespace Halvoran
