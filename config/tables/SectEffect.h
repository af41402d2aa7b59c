#pragma once
// One change of a sect's standing: once, or once a year for DurationYears years; a percentage
// of the current value when IsPercent.
#include <cstdint>

#include "config/tables/SectEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectEffect {
    SectEventEffectType Type = SectEventEffectType::ValueFixChanged;
    int32_t Value = 0;
    bool IsPercent = false;
    int32_t DurationYears = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
