/*
 * Visits the base row's fields first, then adds its own Cost.
 */
#include "config/tables/FishShopBoxRate.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishShopBoxRate::Visit(FieldVisitor& v) {
    BoxBaseQuaRateData::Visit(v);
    Field(v, "Cost", Cost);
}

}  // namespace Halvoran::Config
