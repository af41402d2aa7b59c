#pragma once
// The missions of one kind: the normal missions (odd jobs) and the sect missions are two tables of
// this class, so it names no single table type.
#include "config/model/BaseConfig.h"
#include "config/tables/MissionData.h"

namespace Halvoran::Config {

class MissionConfig : public BaseConfig<MissionData> {};

}  // namespace Halvoran::Config
