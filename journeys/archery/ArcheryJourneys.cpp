/*
 * Passes the archery feature's installation on to its script commands.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/archery/ArcheryScriptCommands.h"

namespace Halvoran {

void Journeys::InstallArchery() {
    ArcheryScriptCommands::Install();
}

}  // namespace Halvoran
