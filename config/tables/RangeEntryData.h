#pragma once
// One attribute entry of a pet, its value drawn in [MinValue, MaxValue].
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RangeEntryData {
    AttributeType AttrType = AttributeType::Atk;
    float MinValue = 0;
    float MaxValue = 0;
    bool IsPercent = false;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
