/*
 * Hands the list of shop parts to a FieldVisitor, not marked as required.
 */
#include "config/tables/SectTreasureItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectTreasureItemData::Visit(FieldVisitor& v) {
    Field(v, "Parts", Parts);
}

}  // namespace Halvoran::Config
