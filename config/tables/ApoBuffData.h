#pragma once
// One duel buff: the battle attribute it changes, by how much, and for how long.
#include <cstdint>

#include "config/tables/ApoEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoBuffData {
    bool RemoveAfterBattle = false;
    ApoAttrType AttrType = ApoAttrType::Atk;
    float Value = 1;
    bool IsPercent = false;
    ApoBuffDurationType DurationType = ApoBuffDurationType::Forever;
    int32_t Round = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
