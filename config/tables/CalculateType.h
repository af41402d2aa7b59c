#pragma once
// How a growth row changes an attribute value.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(CalculateType, Add, Subtract, Multiply, Divide)

}  // namespace Halvoran::Config
