#pragma once
// The weight of one fish quality; the field name power is lower case in the authored data.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FishQualityPower {
    FishQuality Quality = FishQuality::Normal;
    float power = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
