/*
 * Names one level step's fields to a FieldVisitor, none of them marked required.
 */
#include "config/tables/ExtraTemplateRange.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ExtraTemplateRange::Visit(FieldVisitor& v) {
    Field(v, "Min", Min);
    Field(v, "IsPercent", IsPercent);
    Field(v, "Lv", Lv);
}

}  // namespace Halvoran::Config
