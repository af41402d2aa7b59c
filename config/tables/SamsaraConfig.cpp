/*
 * Visits the base table part, then the item's icon, cool-down and description, the last two marked
 * Required.
 */
#include "config/tables/SamsaraConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SamsaraConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig::Visit(v);
    Field(v, "Icon", Icon);
    Field(v, "CDTime", CDTime, Need::Required);
    Field(v, "Description", Description, Need::Required);
}

}  // namespace Halvoran::Config
