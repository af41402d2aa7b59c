#pragma once
// The extra entry rows of arts, one per attribute, in BaseItemList.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/XinfaEntryData.h"

namespace Halvoran::Config {

class ExtraEntryConfig : public NormalBaseConfig<XinfaEntryData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::ExtraEntryConfig;
};

}  // namespace Halvoran::Config
