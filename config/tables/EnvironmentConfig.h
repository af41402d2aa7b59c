#pragma once
// The weathers of the world and the weather weights a new life starts with.
#include <vector>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/model/WeatherPowerPart.h"
#include "config/tables/EnvironmentData.h"

namespace Halvoran::Config {

class EnvironmentConfig : public NormalBaseConfig<EnvironmentData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::EnvironmentConfig;
    std::vector<WeatherPowerPart> WeatherPowerParts;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
