/*
 * Adds the script commands of the four battle command groups to the script runner, so one call
 * makes them all usable.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/battle/BattleScriptCommands.h"
#include "journeys/battle/BattleWndScriptCommands.h"
#include "journeys/battle/DuelScriptCommands.h"
#include "journeys/battle/FightScriptCommands.h"

namespace Halvoran {

void Journeys::InstallBattle() {
    BattleScriptCommands::Install();
    BattleWndScriptCommands::Install();
    DuelScriptCommands::Install();
    FightScriptCommands::Install();
}

}  // namespace Halvoran
