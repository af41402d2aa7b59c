#pragma once
// The account statistic an achievement counts. Tables name the value ("GotFish").
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(AchieveType, ClickCount, OpenBox, GotEquip, GotMoney, TotalLife, HarvestHerb,
                     FurnaceCount, UseRenown, NormalBuilding, GotFish, GotHalvoranFish, Details,
                     CostMoneyInShop)

static_assert(static_cast<int>(AchieveType::CostMoneyInShop) == 12);

}  // namespace Halvoran::Config
