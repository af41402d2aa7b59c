/*
 * Passes a price row's quality and its two price bounds to a visitor; Quality alone is marked
 * required.
 */
#include "config/tables/FishPriceInFishShop.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishPriceInFishShop::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "MaxPrice", MaxPrice);
    Field(v, "MinPrice", MinPrice);
}

}  // namespace Halvoran::Config
