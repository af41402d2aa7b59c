#pragma once
// One position of an authored sect: the range of highest levels of its holders and what a
// challenge for it needs.
#include <cstdint>

#include "config/tables/SectEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectPositionData {
    SectPosition Position = Config::SectPosition::Waimen;
    int32_t MinHighLv = 0;
    int32_t MaxHighLv = 0;
    float ChallengeNeed = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
