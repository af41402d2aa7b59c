#pragma once
// One weighted choice of the buff qualities of a gongfa's parts.
#include <vector>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct QuaWeightData {
    float Weight = 0;
    std::vector<BuffQuality> BuffQualities;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
