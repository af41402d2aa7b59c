#include "journeys/JourneyCommands.h"
#include "journeys/whole/KeptScriptCommands.h"

namespace Halvoran {

void Journeys::InstallWhole() { KeptScriptCommands::Install(); }

}  // namespace Halvoran
