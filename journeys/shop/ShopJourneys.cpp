/*
 * Registers the shop's script commands and then the auction's through one Journeys call.
 */
#include "journeys/JourneyCommands.h"
#include "journeys/shop/AuctionScriptCommands.h"
#include "journeys/shop/ShopScriptCommands.h"

namespace Halvoran {

void Journeys::InstallShop() {
    ShopScriptCommands::Install();
    AuctionScriptCommands::Install();
}

}  // namespace Halvoran
