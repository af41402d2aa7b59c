/*
 * Registers the card collection's commands and the card battle's commands in one call.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/cards/CardBattleScriptCommands.h"
#include "journeys/cards/CardScriptCommands.h"

namespace Halvoran {

void Journeys::InstallCards() {
    CardScriptCommands::Install();
    CardBattleScriptCommands::Install();
}

}  // namespace Halvoran
