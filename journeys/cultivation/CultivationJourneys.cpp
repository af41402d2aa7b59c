/*
 * Installs the cultivation command groups by calling each one's Install in turn; a new group needs
 * both its include above and its call here to be installed with them.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/cultivation/BreakthroughScriptCommands.h"
#include "journeys/cultivation/GongfaScriptCommands.h"
#include "journeys/cultivation/PracticeScriptCommands.h"
#include "journeys/cultivation/TalentScriptCommands.h"
#include "journeys/cultivation/XinfaScriptCommands.h"

namespace Halvoran {

void Journeys::InstallCultivation() {
    BreakthroughScriptCommands::Install();
    GongfaScriptCommands::Install();
    PracticeScriptCommands::Install();
    TalentScriptCommands::Install();
    XinfaScriptCommands::Install();
}

}  // namespace Halvoran
