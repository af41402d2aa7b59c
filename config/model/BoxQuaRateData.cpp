/*
 * Visits the base row's fields first, then the two prices, neither marked Required.
 */
#include "config/model/BoxQuaRateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BoxQuaRateData::Visit(FieldVisitor& v) {
    BoxBaseQuaRateData::Visit(v);
    Field(v, "Cost", Cost);
    Field(v, "CostContri", CostContri);
}

}  // namespace Halvoran::Config
