#pragma once
// The weighted buff-quality choices of a gongfa of one quality.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/QuaWeightData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct GongfaQuaData {
    ItemQuality Quality = ItemQuality::White;
    std::vector<QuaWeightData> QuaWeightDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
