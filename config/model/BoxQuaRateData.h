#pragma once
// A reward-box level with its weight and its price in money (Cost) and sect contribution (CostContri).
#include "config/model/BoxBaseQuaRateData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct BoxQuaRateData : BoxBaseQuaRateData {
    float Cost = 0;
    float CostContri = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
