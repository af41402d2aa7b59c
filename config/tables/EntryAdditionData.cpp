/*
 * Visits a scaling rule, whose entry kind is required and whose rate is not.
 */
#include "config/tables/EntryAdditionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EntryAdditionData::Visit(FieldVisitor& v) {
    Field(v, "Type", Type, Need::Required);
    Field(v, "Rate", Rate);
}

}  // namespace Halvoran::Config
