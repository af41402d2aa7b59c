#pragma once
// The dialogue scenes that go with super equipment.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/SEquipDialogData.h"

namespace Halvoran::Config {

class SEquipDialogConfig : public NormalBaseConfig<SEquipDialogData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SEquipDialogConfig;
};

}  // namespace Halvoran::Config
