/*
 * Hands the whole list of tags to the visitor as one field.
 */
#include "config/tables/CardTagConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardTagConfig::Visit(FieldVisitor& v) {
    Field(v, "CardTagItemDatas", CardTagItemDatas);
}

}  // namespace Halvoran::Config
