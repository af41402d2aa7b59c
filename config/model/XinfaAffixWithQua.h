#pragma once
// An affix paired with the quality it belongs to.
#include "config/model/ConfigEnums.h"
#include "config/model/XinfaAffixData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct XinfaAffixWithQua {
    ItemQuality Quality = ItemQuality::White;
    XinfaAffixData Data;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
