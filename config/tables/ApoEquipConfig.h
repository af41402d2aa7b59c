/*
 * Binds a list of ApoEquipData rows to its ConfigType, a compile-time constant readable without an
 * instance.
 */
#pragma once
// The duel items.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/ApoEquipData.h"

namespace Halvoran::Config {

class ApoEquipConfig : public NormalBaseConfig<ApoEquipData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::ApoEquipConfig;
};

}  // namespace Halvoran::Config
