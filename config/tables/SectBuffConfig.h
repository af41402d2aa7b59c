#pragma once
// The buffs of sect members by sect grade.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/SectBuffData.h"

namespace Halvoran::Config {

class SectBuffConfig : public BaseConfig<SectBuffData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SectBuffConfig;
};

}  // namespace Halvoran::Config
