#pragma once
// The quality weights of an art learned at one level; a boosted draw passes over the first two.
#include <cstdint>
#include <vector>

#include "config/tables/XinfaRateData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct LearnXFQuaData {
    int32_t Lv = 0;
    std::vector<XinfaRateData> RateDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
