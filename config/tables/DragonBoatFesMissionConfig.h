#pragma once
// The festival missions, how many of them are on offer each day, and the reward tiers in ascending
// order of the festival tokens they need.
#include <cstdint>
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/DragonBoatFesMissionData.h"
#include "config/tables/DragonBoatFesMissionRewardPart.h"

namespace Halvoran::Config {

class DragonBoatFesMissionConfig : public BaseConfig<DragonBoatFesMissionData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::DragonBoatFesMissionConfig;
    int32_t MissionCount = 0;
    std::vector<DragonBoatFesMissionRewardPart> Rewards;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
