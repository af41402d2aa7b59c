/*
 * Routes the installation of the social journeys to their command set.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/social/SocialScriptCommands.h"

namespace Halvoran {

void Journeys::InstallSocial() {
    SocialScriptCommands::Install();
}

}  // namespace Halvoran
