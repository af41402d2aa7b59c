/*
 * Names the four fields of a tree state for a visitor; only Type is marked required.
 */
#include "config/tables/TreeStateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TreeStateData::Visit(FieldVisitor& v) {
    Field(v, "Type", Type, Need::Required);
    Field(v, "Value", Value);
    Field(v, "IsDuration", IsDuration);
    Field(v, "Duration", Duration);
}

}  // namespace Halvoran::Config
