/*
 * Visits the fields of NormalBaseConfig first and then the auction's own: the remarks, the two
 * item counts, the item kinds and both event lists.
 */
#include "config/tables/AuctionConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AuctionConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig::Visit(v);
    Field(v, "Words", Words);
    Field(v, "MinCount", MinCount);
    Field(v, "MaxCount", MaxCount);
    Field(v, "AuctionItems", AuctionItems);
    Field(v, "AuctionHighValueSpEventGuid", AuctionHighValueSpEventGuid);
    Field(v, "AuctionNormalSpEventGuid", AuctionNormalSpEventGuid);
}

}  // namespace Halvoran::Config
