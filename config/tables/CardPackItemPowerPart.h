#pragma once
// The weight of one card grade in the draws of a pack.
#include <cstdint>

#include "config/tables/CardEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct CardPackItemPowerPart {
    CardLevel Level = CardLevel::Fan;
    int32_t PowerValue = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
