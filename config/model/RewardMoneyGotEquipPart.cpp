/*
 * Names the fields of a coin payment for a visitor; the quality must be given, as its initial
 * White is a real quality.
 */
#include "config/model/RewardMoneyGotEquipPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RewardMoneyGotEquipPart::Visit(FieldVisitor& v) {
    Field(v, "GetEquipQuality", GetEquipQuality, Need::Required);
    Field(v, "RewardCoinCount", RewardCoinCount);
}

}  // namespace Halvoran::Config
