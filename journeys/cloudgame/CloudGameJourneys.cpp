/*
 * Registers the cloud-game commands and the survive commands in one call.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/cloudgame/CloudGameScriptCommands.h"
#include "journeys/cloudgame/SurviveScriptCommands.h"

namespace Halvoran {

void Journeys::InstallCloudGame() {
    CloudGameScriptCommands::Install();
    SurviveScriptCommands::Install();
}

}  // namespace Halvoran
