#include "journeys/JourneyCommands.h"
#include "journeys/cards/CardScriptCommands.h"

namespace Halvoran {

void Journeys::InstallCards() {
    CardScriptCommands::Install();
}

}  // namespace Halvoran
