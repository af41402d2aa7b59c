/*
 * Visits a trade result and its remarks; only the result is marked required.
 */
#include "config/tables/TransactionWordsData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TransactionWordsData::Visit(FieldVisitor& v) {
    Field(v, "EndType", EndType, Need::Required);
    Field(v, "Words", Words);
}

}  // namespace Halvoran::Config
