/*
 * Passes the shop's goods and its fish prices to the visitor as two lists.
 */
#include "config/tables/FishShopConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishShopConfig::Visit(FieldVisitor& v) {
    Field(v, "Parts", Parts);
    Field(v, "FishPriceData", FishPriceData);
}

}  // namespace Halvoran::Config
