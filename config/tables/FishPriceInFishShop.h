#pragma once
// The price band at which the fish shop buys fish of one quality.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FishPriceInFishShop {
    FishQuality Quality = FishQuality::Normal;
    float MaxPrice = 0;
    float MinPrice = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
