/*
 * Names the fields of an extra entry template to a FieldVisitor.
 */
#include "config/tables/ExtraEntryTemplateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ExtraEntryTemplateData::Visit(FieldVisitor& v) {
    // Id and AttrType are the two required fields; the others are visited without that mark.
    Field(v, "Id", Id, Need::Required);
    Field(v, "Desc", Desc);
    Field(v, "AttrType", AttrType, Need::Required);
    Field(v, "BaseMinValue", BaseMinValue);
    Field(v, "BaseMaxValue", BaseMaxValue);
    Field(v, "IsPercent", IsPercent);
    Field(v, "Ranges", Ranges);
}

}  // namespace Halvoran::Config
