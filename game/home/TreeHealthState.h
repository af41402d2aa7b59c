#pragma once
// The three health bands of the spirit tree; their names make the tree's picture names.
#include "config/model/EnumNames.h"

namespace Halvoran {

HALVORAN_CONFIG_ENUM(TreeHealthState, Health, Weak, Dead)

}  // namespace Halvoran
