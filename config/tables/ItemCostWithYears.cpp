/*
 * Hands one price step to a visitor; Years is required, while the three price fields are not
 * marked so.
 */
#include "config/tables/ItemCostWithYears.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ItemCostWithYears::Visit(FieldVisitor& v) {
    Field(v, "Years", Years, Need::Required);
    Field(v, "Value", Value);
    Field(v, "CostContribution", CostContribution);
    Field(v, "CostFishCoin", CostFishCoin);
}

}  // namespace Halvoran::Config
