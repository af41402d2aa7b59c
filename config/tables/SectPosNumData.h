#pragma once
// How many holders one position of a sect has.
#include <cstdint>

#include "config/tables/SectEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectPosNumData {
    Config::SectPosition SectPosition = Config::SectPosition::Waimen;
    int32_t Min = 0;
    int32_t Max = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
