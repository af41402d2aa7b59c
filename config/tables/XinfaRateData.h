#pragma once
// The weight of one quality of cultivation art.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct XinfaRateData {
    ItemQuality Quality = ItemQuality::White;
    float Rate = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
