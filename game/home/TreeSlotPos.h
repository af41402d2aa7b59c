#pragma once
// The three slots of the spirit tree in which an item can lie buried.
#include "config/model/EnumNames.h"

namespace Halvoran {

HALVORAN_CONFIG_ENUM(TreeSlotPos, First, Second, Third)

}  // namespace Halvoran
