#pragma once
// The weight of one item quality in a weighted pick.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ItemQuaRateData {
    ItemQuality Quality = ItemQuality::White;
    float Rate = 1;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
