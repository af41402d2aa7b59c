/*
 * Hands one weighted level difference to a visitor; the weight starts at 1.
 */
#include "config/tables/LvTemplateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LvTemplateData::Visit(FieldVisitor& v) {
    Field(v, "Rate", Rate);
    Field(v, "Value", Value);
}

}  // namespace Halvoran::Config
