/*
 * Installs the commands used by journeys through the whole game: form logging and kept-state
 * checks.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/whole/FormLogScriptCommands.h"
#include "journeys/whole/KeptScriptCommands.h"

namespace Halvoran {

void Journeys::InstallWhole() {
    FormLogScriptCommands::Install();
    KeptScriptCommands::Install();
}

}  // namespace Halvoran
