/*
 * Registers the journey commands of this folder by calling each group's Install in turn; a new
 * group needs its own call here before scripts can use it.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/missions/AchieveScriptCommands.h"
#include "journeys/missions/GuideScriptCommands.h"
#include "journeys/missions/HangScriptCommands.h"
#include "journeys/missions/MissionScriptCommands.h"

namespace Halvoran {

void Journeys::InstallMissions() {
    AchieveScriptCommands::Install();
    GuideScriptCommands::Install();
    HangScriptCommands::Install();
    MissionScriptCommands::Install();
}

}  // namespace Halvoran
