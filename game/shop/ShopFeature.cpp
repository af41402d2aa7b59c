/*
 * Registers the shop's form types in one call, by running the static RegisterType of each form
 * listed.
 */
#include "game/Features.h"
#include "game/shop/PayingRolePanel.h"
#include "game/shop/SecretAreaPanel.h"
#include "game/shop/ShopItemInfo.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/TransactionPanel.h"

namespace Halvoran {

void Features::RegisterShop() {
    PayingRolePanel::RegisterType();
    SecretAreaPanel::RegisterType();
    ShopItemInfo::RegisterType();
    ShopPanel::RegisterType();
    TransactionPanel::RegisterType();
}

}  // namespace Halvoran
