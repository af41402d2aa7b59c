#pragma once
// The base price of equipment of one quality in each of the three currencies.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ItemQuaWithCost {
    ItemQuality Quality = ItemQuality::White;
    float Cost = 1;
    float CostContribution = 1;
    float CostFishCoin = 1;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
