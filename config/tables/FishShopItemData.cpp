/*
 * Names the fields of one goods row for a visitor. ShopItemType is the only required one; the
 * lists for equipment and boxes are visited whatever the type.
 */
#include "config/tables/FishShopItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishShopItemData::Visit(FieldVisitor& v) {
    Field(v, "Count", Count);
    Field(v, "XinfaDesc", XinfaDesc);
    Field(v, "ShopItemType", ShopItemType, Need::Required);
    Field(v, "Cost", Cost);
    Field(v, "EquipTags", EquipTags);
    Field(v, "ItemQualities", ItemQualities);
    Field(v, "BoxLvs", BoxLvs);
}

}  // namespace Halvoran::Config
