/*
 * Gathers the save chooser and story dialogue commands into one step of the journey installer.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/mainui/ChooseSaveScriptCommands.h"
#include "journeys/mainui/DialogScriptCommands.h"

namespace Halvoran {

void Journeys::InstallMainUi() {
    ChooseSaveScriptCommands::Install();
    DialogScriptCommands::Install();
}

}  // namespace Halvoran
