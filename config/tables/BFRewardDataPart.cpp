/*
 * Passes a win count, marked required, and the pool it pays from to a visitor.
 */
#include "config/tables/BFRewardDataPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BFRewardDataPart::Visit(FieldVisitor& v) {
    Field(v, "WinCount", WinCount, Need::Required);
    Field(v, "RewardPool", RewardPool);
}

}  // namespace Halvoran::Config
