#pragma once
// The chance, in percent, that an item of one quality reveals a bow fragment.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ItemQuaProData {
    ItemQuality Quality = ItemQuality::White;
    float Probability = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
