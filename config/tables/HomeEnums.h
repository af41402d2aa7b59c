#pragma once
// The elements of herbs, elixirs and earth.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(ElementType, Gold, Wood, Water, Fire, Earth)

}  // namespace Halvoran::Config
