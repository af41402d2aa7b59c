#pragma once
// The attribute entries a sect grants its members, one row per attribute.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/SectEntryData.h"

namespace Halvoran::Config {

class SectEntryConfig : public NormalBaseConfig<SectEntryData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SectEntryConfig;
};

}  // namespace Halvoran::Config
