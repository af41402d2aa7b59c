/*
 * Registers the script commands of the character window.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/character/CharacterScriptCommands.h"

namespace Halvoran {

void Journeys::InstallCharacter() {
    CharacterScriptCommands::Install();
}

}  // namespace Halvoran
