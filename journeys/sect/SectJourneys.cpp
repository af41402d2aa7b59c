/*
 * Installs the script commands of the sect journeys by running the installers of its three command
 * groups in turn.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/sect/SectFairylandScriptCommands.h"
#include "journeys/sect/SectPanelScriptCommands.h"
#include "journeys/sect/SectScriptCommands.h"

namespace Halvoran {

void Journeys::InstallSect() {
    SectScriptCommands::Install();
    SectFairylandScriptCommands::Install();
    SectPanelScriptCommands::Install();
}

}  // namespace Halvoran
