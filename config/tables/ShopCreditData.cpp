/*
 * Hands a credit level's fields to a FieldVisitor by key; only Lv is marked as required.
 */
#include "config/tables/ShopCreditData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ShopCreditData::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "CreditNeed", CreditNeed);
    Field(v, "ServiceRate", ServiceRate);
}

}  // namespace Halvoran::Config
