#pragma once
// One kind of goods of the fish shop, priced in fish coins: equipment drawn among the tags and
// qualities, or boxes of the listed levels.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemQuaRateData.h"
#include "config/tables/FishShopBoxRate.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FishShopItemData {
    int32_t Count = 1;
    std::string XinfaDesc;
    ItemType ShopItemType = ItemType::None;
    float Cost = 0;
    std::vector<EquipTag> EquipTags;
    std::vector<ItemQuaRateData> ItemQualities;
    std::vector<FishShopBoxRate> BoxLvs;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
