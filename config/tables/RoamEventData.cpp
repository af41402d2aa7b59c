/*
 * Visits an event's fields in declaration order; the draws and the table checks read Profession
 * only when IsProLimit is set.
 */
#include "config/tables/RoamEventData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamEventData::Visit(FieldVisitor& v) {
    Field(v, "Icon", Icon);
    Field(v, "Id", Id);
    Field(v, "Name", Name);
    Field(v, "Desc", Desc);
    Field(v, "IsProLimit", IsProLimit);
    Field(v, "Profession", Profession);
    Field(v, "OptionDatas", OptionDatas);
}

}  // namespace Halvoran::Config
