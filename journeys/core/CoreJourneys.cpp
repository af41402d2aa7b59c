#include "journeys/JourneyCommands.h"
#include "journeys/core/GameScriptCommands.h"

namespace Halvoran {

void Journeys::InstallCore() {
    GameScriptCommands::Install();
}

}  // namespace Halvoran
