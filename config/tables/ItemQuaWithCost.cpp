/*
 * Hands the prices of one quality to a visitor; the quality is required, and each price starts at
 * 1.
 */
#include "config/tables/ItemQuaWithCost.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ItemQuaWithCost::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Cost", Cost);
    Field(v, "CostContribution", CostContribution);
    Field(v, "CostFishCoin", CostFishCoin);
}

}  // namespace Halvoran::Config
