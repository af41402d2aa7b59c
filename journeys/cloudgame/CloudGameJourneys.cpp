#include "journeys/JourneyCommands.h"
#include "journeys/cloudgame/SurviveScriptCommands.h"

namespace Halvoran {

void Journeys::InstallCloudGame() {
    SurviveScriptCommands::Install();
}

}  // namespace Halvoran
