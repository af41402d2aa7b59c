/*
 * Passes an item kind, the one field marked required, to a visitor with its weights.
 */
#include "config/tables/AuctionItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void AuctionItemData::Visit(FieldVisitor& v) {
    Field(v, "Type", Type, Need::Required);
    Field(v, "Rate", Rate);
    Field(v, "ItemQualities", ItemQualities);
}

}  // namespace Halvoran::Config
