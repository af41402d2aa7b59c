/*
 * Names the fields of one art template; Id is the one field marked required.
 */
#include "config/tables/XinfaTemplateData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaTemplateData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Rate", Rate);
    Field(v, "EntryAddRates", EntryAddRates);
}

}  // namespace Halvoran::Config
