#pragma once
// One step of a samsara need on the summed quality of the arts mastered.
#include <cstdint>

#include "config/tables/SamsaraEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SamsaraXinfaNeed {
    int32_t TotalQualityMin = 0;
    SamsaraEffectData Effect;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
