#pragma once
// One special duel buff and its life.
#include <cstdint>

#include "config/tables/ApoEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoSpecialBuffData {
    ApoSpecialBuffType BuffType = ApoSpecialBuffType::Defense;
    ApoBuffDurationType DurationType = ApoBuffDurationType::Forever;
    int32_t Round = 1;
    float Value = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
