/*
 * Registers the mailbox's journey commands through MailScriptCommands::Install.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/platform/MailScriptCommands.h"

namespace Halvoran {

void Journeys::InstallPlatform() {
    MailScriptCommands::Install();
}

}  // namespace Halvoran
