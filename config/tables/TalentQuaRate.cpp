/*
 * Visits the inherited quality and rate, then the growth of that rate.
 */
#include "config/tables/TalentQuaRate.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TalentQuaRate::Visit(FieldVisitor& v) {
    ItemQuaRateData::Visit(v);
    // With Rate 10 and AddRate 2, a bonus of 3 weighs 16.
    Field(v, "AddRate", AddRate);
}

}  // namespace Halvoran::Config
