#pragma once
// One effect of a facility grade: its kind, and the goods, beasts or count that kind reads.
#include <cstdint>

#include "config/tables/SecretAreaSpritePetConfig.h"
#include "config/tables/SectEnums.h"
#include "config/tables/SectTreasureConfig.h"

namespace Halvoran::Config {

class FieldVisitor;

struct GradeEffectConfig {
    GradeEffectType Type = GradeEffectType::AddMemberCount;
    SectTreasureConfig TreasureConfig;
    SecretAreaSpritePetConfig SpritePetConfig;
    int32_t Value = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
