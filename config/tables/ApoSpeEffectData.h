#pragma once
// One special effect of a duel item.
#include <cstdint>

#include "config/tables/ApoEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoSpeEffectData {
    ApoSpeEffectType EffectType = ApoSpeEffectType::AtkByHpLimit;
    float Value = 0;
    int32_t Count = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
