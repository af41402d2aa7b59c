/*
 * Visits one kind of goods, marked required; its weight starts at 1 and its qualities start empty.
 */
#include "config/tables/TransactionItemPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TransactionItemPart::Visit(FieldVisitor& v) {
    Field(v, "TransactionItemType", TransactionItemType, Need::Required);
    Field(v, "Rate", Rate);
    Field(v, "ItemQualities", ItemQualities);
}

}  // namespace Halvoran::Config
