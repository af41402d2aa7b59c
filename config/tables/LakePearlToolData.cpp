/*
 * Hands the base tool fields to the visitor first, then the two of the pearl.
 */
#include "config/tables/LakePearlToolData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LakePearlToolData::Visit(FieldVisitor& v) {
    FishToolData::Visit(v);
    Field(v, "Capacity", Capacity);
    Field(v, "BaitCount", BaitCount);
}

}  // namespace Halvoran::Config
