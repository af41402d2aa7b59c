/*
 * Ties the mood row type to the shared list-table base, whose BaseItemList holds the rows that
 * queries and checks walk.
 */
#pragma once
// The moods of pets.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/PetMoodData.h"

namespace Halvoran::Config {

class PetMoodConfig : public NormalBaseConfig<PetMoodData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::PetMoodConfig;
};

}  // namespace Halvoran::Config
