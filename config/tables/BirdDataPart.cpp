/*
 * Passes a bird quality, its count and its rewards to a visitor, with none marked required.
 */
#include "config/tables/BirdDataPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BirdDataPart::Visit(FieldVisitor& v) {
    Field(v, "BirdQuality", BirdQuality);
    Field(v, "Count", Count);
    Field(v, "RewardDatas", RewardDatas);
}

}  // namespace Halvoran::Config
