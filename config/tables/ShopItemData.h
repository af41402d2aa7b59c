#pragma once
// The goods of one shop grade, one offer per item type.
#include <vector>

#include "config/model/ShopItemPart.h"
#include "config/tables/ShopEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ShopItemData {
    Config::ShopItemQuality ShopItemQuality = Config::ShopItemQuality::First;
    std::vector<ShopItemPart> Parts;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
