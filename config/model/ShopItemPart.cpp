/*
 * Names the fields of a shop offer for a visitor, with the item kind as the one required field.
 */
#include "config/model/ShopItemPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ShopItemPart::Visit(FieldVisitor& v) {
    Field(v, "Count", Count);
    Field(v, "XinfaDesc", XinfaDesc);
    Field(v, "ShopItemType", ShopItemType, Need::Required);
    Field(v, "Cost", Cost);
    Field(v, "CostContribution", CostContribution);
    Field(v, "Rate", Rate);
    // Both weighted lists are visited for every kind of item, whether or not that kind uses them.
    Field(v, "ItemQualities", ItemQualities);
    Field(v, "BoxLvs", BoxLvs);
}

}  // namespace Halvoran::Config
