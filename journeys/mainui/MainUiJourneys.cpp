#include "journeys/JourneyCommands.h"
#include "journeys/mainui/DialogScriptCommands.h"

namespace Halvoran {

void Journeys::InstallMainUi() {
    DialogScriptCommands::Install();
}

}  // namespace Halvoran
