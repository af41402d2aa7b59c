#pragma once
// The grade a new sect takes for a band of the player's highest level, both ends included.
#include <cstdint>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectCompensation {
    Config::SectLv SectLv = Config::SectLv::Five;
    int32_t LowLv = 0;
    int32_t HighLv = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
