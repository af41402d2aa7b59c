/*
 * Names the fields of a weighted name for a visitor; Name is required, Rate is not.
 */
#include "config/model/RateNameData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RateNameData::Visit(FieldVisitor& v) {
    Field(v, "Name", Name, Need::Required);
    Field(v, "Rate", Rate);
}

}  // namespace Halvoran::Config
