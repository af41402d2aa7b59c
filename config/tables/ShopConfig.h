#pragma once
// The shop's goods by grade, the player's credit levels, and the base prices of equipment by quality
// and of aged goods by age.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/ItemCostWithYears.h"
#include "config/tables/ItemQuaWithCost.h"
#include "config/tables/ShopCreditData.h"
#include "config/tables/ShopItemData.h"

namespace Halvoran::Config {

class ShopConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::ShopConfig;

    std::vector<ShopItemData> Datas;
    std::vector<ShopCreditData> CreditDatas;
    std::vector<ItemQuaWithCost> EquipCost;
    // In ascending order of Years.
    std::vector<Config::ItemCostWithYears> ItemCostWithYears;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
