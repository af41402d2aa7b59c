/*
 * Lists an attribute entry's fields for a visitor; AttrType must be present, while the others may
 * be left out.
 */
#include "config/model/EntryData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EntryData::Visit(FieldVisitor& v) {
    Field(v, "AttrType", AttrType, Need::Required);
    Field(v, "Value", Value);
    Field(v, "IsPercent", IsPercent);
}

}  // namespace Halvoran::Config
