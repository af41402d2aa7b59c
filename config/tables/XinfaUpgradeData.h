#pragma once
// The ranges an art of one quality draws its base advance cost and its cost growth from.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct XinfaUpgradeData {
    ItemQuality Quality = ItemQuality::White;
    float BaseNeedMin = 0;
    float BaseNeedMax = 0;
    float UpgradeRateMin = 0;
    float UpgradeRateMax = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
