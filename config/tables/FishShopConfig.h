#pragma once
// The goods of the fish shop and the prices at which it buys fish.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/FishPriceInFishShop.h"
#include "config/tables/FishShopItemData.h"

namespace Halvoran::Config {

class FishShopConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::FishShopConfig;

    std::vector<FishShopItemData> Parts;
    std::vector<FishPriceInFishShop> FishPriceData;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
