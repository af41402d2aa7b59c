/*
 * Registers the script commands of the core game, then those of network time.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/core/GameScriptCommands.h"
#include "journeys/core/NetworkTimeScriptCommands.h"

namespace Halvoran {

void Journeys::InstallCore() {
    GameScriptCommands::Install();
    NetworkTimeScriptCommands::Install();
}

}  // namespace Halvoran
