#pragma once
// The monsters of the monster fight.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/MonsterFightData.h"

namespace Halvoran::Config {

class MonsterFightConfig : public BaseConfig<MonsterFightData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::MonsterFightConfig;
};

}  // namespace Halvoran::Config
