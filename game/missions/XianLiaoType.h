#pragma once
// The six zongzi fillings of the dragon-boat festival.
#include "config/model/EnumNames.h"

namespace Halvoran {

HALVORAN_CONFIG_ENUM(XianLiaoType, MiZao, XianRou, DouSha, LiZi, DanHuang, HuoTui)

}  // namespace Halvoran
