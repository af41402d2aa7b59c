#pragma once
// One step of an attribute's growth: from practice level HighLv on, Value is added or applied as a
// percentage.
#include <cstdint>

#include "config/tables/CalculateType.h"

namespace Halvoran::Config {

class FieldVisitor;

struct InitialAttrData {
    int32_t HighLv = 0;
    float Value = 0;
    Config::CalculateType CalculateType = Config::CalculateType::Add;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
