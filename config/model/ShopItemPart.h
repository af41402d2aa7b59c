#pragma once
// One offer of a shop: the kind of item, how many, its price, and for arts, gongfa, equipment and
// boxes the weighted choice of quality or box level.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/BoxQuaRateData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ItemQuaRateData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ShopItemPart {
    int32_t Count = 1;
    std::string XinfaDesc;
    ItemType ShopItemType = ItemType::None;
    float Cost = 0;
    float CostContribution = 1;
    float Rate = 1;
    std::vector<ItemQuaRateData> ItemQualities;
    std::vector<BoxQuaRateData> BoxLvs;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
