/*
 * Passes a bid band's ends and its increment to a visitor, with no field marked required.
 */
#include "config/tables/AuctionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AuctionData::Visit(FieldVisitor& v) {
    Field(v, "Min", Min);
    Field(v, "HasMaxLimit", HasMaxLimit);
    Field(v, "Max", Max);
    Field(v, "AddValue", AddValue);
}

}  // namespace Halvoran::Config
