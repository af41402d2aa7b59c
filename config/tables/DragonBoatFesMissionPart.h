#pragma once
// The goal of a festival mission: an account counter and the count to reach.
#include <cstdint>

#include "config/tables/AchieveType.h"

namespace Halvoran::Config {

class FieldVisitor;

struct DragonBoatFesMissionPart {
    AchieveType Type = AchieveType::ClickCount;
    int32_t Value = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
