#pragma once
// The account statistic an achievement counts. Tables name the value ("GotFish").
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(AchieveType, ClickCount, OpenBox, GotEquip, GotMoney, TotalLife, HarvestHerb,
                     FurnaceCount, UseRenown, NormalBuilding, GotFish, GotHalvoranFish, Details,
                     CostMoneyInShop)

static_assert(static_cast<int>(AchieveType::CostMoneyInShop) == 12);

// The counting types (clicks, boxes, equipment, herbs, refinings, renown, buildings, fish) are met by a
// whole Count; the others (money, lifetime, sect details, shop spending) by a Value.
constexpr bool IsIntValue(AchieveType type) {
    switch (type) {
        case AchieveType::GotMoney:
        case AchieveType::TotalLife:
        case AchieveType::Details:
        case AchieveType::CostMoneyInShop:
            return false;
        default:
            return true;
    }
}

}  // namespace Halvoran::Config
