/*
 * Hands the visitor one shop grade, which is marked required, and its offers.
 */
#include "config/tables/ShopItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ShopItemData::Visit(FieldVisitor& v) {
    Field(v, "ShopItemQuality", ShopItemQuality, Need::Required);
    Field(v, "Parts", Parts);
}

}  // namespace Halvoran::Config
