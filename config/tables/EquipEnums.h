#pragma once
// The enumerations of the equipment table that count from 0.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(SEEntryConditionType, ClickCount, PassedYears, ClickCountInYears, LearnXinfa, GetMoney,
                     FinishMission)
HALVORAN_CONFIG_ENUM(XianLiaoType, MiZao, XianRou, DouSha, LiZi, DanHuang, HuoTui)

}  // namespace Halvoran::Config
