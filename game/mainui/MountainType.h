#pragma once
// The landscape kinds of the main window's mountains; the member names are part of the sprite names.
#include "config/model/EnumNames.h"

namespace Halvoran {

HALVORAN_CONFIG_ENUM(MountainType, Normal, Chun, Xia, Qiu, Dong, HuoShan, Zi)

static_assert(static_cast<int>(MountainType::Zi) == 6);

}  // namespace Halvoran
