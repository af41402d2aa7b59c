/*
 * Passes a bid count and its remark to a visitor, neither marked required.
 */
#include "config/tables/AuctionWords.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AuctionWords::Visit(FieldVisitor& v) {
    Field(v, "AuctionTimes", AuctionTimes);
    Field(v, "Word", Word);
}

}  // namespace Halvoran::Config
