#pragma once
// The goods of the treasure pavilion at one grade, one offer per item type.
#include <vector>

#include "config/model/ShopItemPart.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectTreasureItemData {
    std::vector<ShopItemPart> Parts;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
