/*
 * Pairs a weight with its outcome kind; the kind is Required, the weight starts at 1.
 */
#include "config/tables/SacrificeRewardRate.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SacrificeRewardRate::Visit(FieldVisitor& v) {
    Field(v, "Rate", Rate);
    Field(v, "Type", Type, Need::Required);
}

}  // namespace Halvoran::Config
