/*
 * Ties the personality row type to the shared list-table base; its rows are reached through
 * BaseItemList, as with the mood table.
 */
#pragma once
// The personalities of pets.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/PetPersonalityData.h"

namespace Halvoran::Config {

class PetPersonalityConfig : public NormalBaseConfig<PetPersonalityData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::PetPersonalityConfig;
};

}  // namespace Halvoran::Config
