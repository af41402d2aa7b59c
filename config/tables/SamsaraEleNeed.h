#pragma once
// One band of a samsara need on the element values: the lowest at most MinValue, the highest at
// least MaxValue.
#include "config/tables/SamsaraEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SamsaraEleNeed {
    double MaxValue = 0;
    double MinValue = 0;
    SamsaraEffectData Effect;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
