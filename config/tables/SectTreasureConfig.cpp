/*
 * Hands the list of goods entries to a FieldVisitor, not marked as required.
 */
#include "config/tables/SectTreasureConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectTreasureConfig::Visit(FieldVisitor& v) {
    Field(v, "Datas", Datas);
}

}  // namespace Halvoran::Config
