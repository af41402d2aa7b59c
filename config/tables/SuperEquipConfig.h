#pragma once
// The super equipment that can be offered to the player, some of it only once the account has
// unlocked it; its rows are equipment rows.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/EquipItemData.h"

namespace Halvoran::Config {

class SuperEquipConfig : public BaseConfig<EquipItemData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SuperEquipConfig;
};

}  // namespace Halvoran::Config
