#pragma once
// The yearly sect events and what they do to a sect's standing.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/SectEventData.h"

namespace Halvoran::Config {

class SectEventConfig : public NormalBaseConfig<SectEventData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SectEventConfig;
};

}  // namespace Halvoran::Config
