#pragma once
// The enumerations of the shop and fishing tables.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

// First is the best grade.
HALVORAN_CONFIG_ENUM(ShopItemQuality, First, Second, Third)
HALVORAN_CONFIG_ENUM(FishToolType, LakePearl, Pole, Line)

static_assert(static_cast<int>(ShopItemQuality::Third) == 2);
static_assert(static_cast<int>(FishToolType::Line) == 2);

}  // namespace Halvoran::Config
