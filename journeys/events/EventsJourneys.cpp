/*
 * Registers two command sets, for events and for offerings, through one Journeys hook.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/events/EventScriptCommands.h"
#include "journeys/events/OfferingScriptCommands.h"

namespace Halvoran {

void Journeys::InstallEvents() {
    EventScriptCommands::Install();
    OfferingScriptCommands::Install();
}

}  // namespace Halvoran
