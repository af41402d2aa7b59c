#pragma once
// The fragments of the legendary bow that the archery feature collects.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/BowFragData.h"

namespace Halvoran::Config {

class BowFragConfig : public BaseConfig<BowFragData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::BowFragConfig;
};

}  // namespace Halvoran::Config
