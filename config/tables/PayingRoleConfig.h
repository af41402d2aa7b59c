#pragma once
// The special roles the player can unlock.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/PayingRoleData.h"

namespace Halvoran::Config {

class PayingRoleConfig : public BaseConfig<PayingRoleData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::PayingRoleConfig;
};

}  // namespace Halvoran::Config
