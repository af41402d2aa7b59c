#pragma once
// The four facilities of a sect with their grades.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/SectFacilityData.h"

namespace Halvoran::Config {

class SectFacilityConfig : public NormalBaseConfig<SectFacilityData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SectFacilityConfig;
};

}  // namespace Halvoran::Config
