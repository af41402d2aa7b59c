/*
 * Visits what the base table holds first, then the cool-down.
 */
#include "config/tables/GiftConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void GiftConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig::Visit(v);
    Field(v, "GiveCD", GiveCD);
}

}  // namespace Halvoran::Config
