#pragma once
// The level ladders of the three fishing tools: the lake pearl, the pole and the line.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/FishToolTypeData.h"

namespace Halvoran::Config {

class FishToolConfig : public NormalBaseConfig<FishToolTypeData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::FishToolConfig;
};

}  // namespace Halvoran::Config
