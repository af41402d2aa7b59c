/*
 * Visits a single field, the mission's Birds, under that name.
 */
#include "config/tables/ArcheryMisData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ArcheryMisData::Visit(FieldVisitor& v) {
    Field(v, "Birds", Birds);
}

}  // namespace Halvoran::Config
