#pragma once
// One step of a samsara need on the highest level reached.
#include <cstdint>

#include "config/tables/SamsaraEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SamsaraLvNeed {
    int32_t Lv = 0;
    SamsaraEffectData Effect;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
