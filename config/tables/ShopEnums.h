#pragma once
// The enumerations of the shop and fishing tables.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

// First is the best grade.
HALVORAN_CONFIG_ENUM(ShopItemQuality, First, Second, Third)
// Which shop an entry belongs to, and so its currency: money, sect contribution, fish coin, money (the
// roam's hawker).
HALVORAN_CONFIG_ENUM(ShopType, Normal, Sect, Fish, Roam)
HALVORAN_CONFIG_ENUM(FishToolType, LakePearl, Pole, Line)

static_assert(static_cast<int>(ShopItemQuality::Third) == 2);
static_assert(static_cast<int>(ShopType::Roam) == 3);
static_assert(static_cast<int>(FishToolType::Line) == 2);

}  // namespace Halvoran::Config
