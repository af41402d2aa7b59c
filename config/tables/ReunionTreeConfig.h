#pragma once
// The events of the reunion tree, each with the slot condition it needs.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/TreeEventData.h"

namespace Halvoran::Config {

class ReunionTreeConfig : public NormalBaseConfig<TreeEventData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::ReunionTreeConfig;
};

}  // namespace Halvoran::Config
