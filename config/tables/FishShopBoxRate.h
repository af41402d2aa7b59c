#pragma once
// A box level the fish shop sells, with its weight and its price in fish coins.
#include "config/model/BoxBaseQuaRateData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FishShopBoxRate : BoxBaseQuaRateData {
    float Cost = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
