#pragma once
// The reward boxes by box level.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/RewardBoxData.h"

namespace Halvoran::Config {

class RewardBoxConfig : public BaseConfig<RewardBoxData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::RewardBoxConfig;
};

}  // namespace Halvoran::Config
