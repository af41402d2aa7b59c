#pragma once
// One festival mission: a daily goal and the festival tokens it yields. Its description may hold
// "{0}" for the goal's count.
#include <cstdint>

#include "config/model/ItemData.h"
#include "config/tables/DragonBoatFesMissionPart.h"

namespace Halvoran::Config {

struct DragonBoatFesMissionData : ItemData {
    int32_t RewardMakeCount = 0;
    DragonBoatFesMissionPart MissionsRequires;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
