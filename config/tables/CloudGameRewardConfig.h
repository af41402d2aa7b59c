#pragma once
// The rewards of the cloud games, the cloud game of each cloud level and further cloud-game events.
#include <vector>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/CloudGameEventData.h"
#include "config/tables/CloudGameRewardData.h"

namespace Halvoran::Config {

class CloudGameRewardConfig : public NormalBaseConfig<CloudGameRewardData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::CloudGameRewardConfig;
    std::vector<CloudGameEventData> CloudGameEventGuid;
    std::vector<CloudGameEventData> AimEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
