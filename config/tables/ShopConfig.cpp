/*
 * Hands the goods, credit levels and both price lists to a FieldVisitor by key, none marked as
 * required.
 */
#include "config/tables/ShopConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ShopConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas);
    Field(v, "CreditDatas", CreditDatas);
    Field(v, "EquipCost", EquipCost);
    Field(v, "ItemCostWithYears", ItemCostWithYears);
}

}  // namespace Halvoran::Config
