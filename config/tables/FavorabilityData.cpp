/*
 * Names the fields of a favour band to a FieldVisitor, requiring only its name.
 */
#include "config/tables/FavorabilityData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FavorabilityData::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv);
    Field(v, "MinValue", MinValue);
    Field(v, "Name", Name, Need::Required);
}

}  // namespace Halvoran::Config
