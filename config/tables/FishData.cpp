/*
 * Visits the inherited item fields first, then those of the fish.
 */
#include "config/tables/FishData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "IconInBag", IconInBag);
    // The only field this struct itself marks required.
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "AverageSize", AverageSize);
    Field(v, "DifValue", DifValue);
    Field(v, "Rewards", Rewards);
    Field(v, "Buffs", Buffs);
    // Granted at the catch, whereas Rewards stays with the fish.
    Field(v, "RewardsOnGot", RewardsOnGot);
    Field(v, "BuffsOnGot", BuffsOnGot);
    Field(v, "GotDesc", GotDesc);
}

}  // namespace Halvoran::Config
