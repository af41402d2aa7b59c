/*
 * Visits the single list of parts, each carrying its own weight.
 */
#include "config/tables/TransactionItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TransactionItemData::Visit(FieldVisitor& v) {
    Field(v, "Parts", Parts);
}

}  // namespace Halvoran::Config
