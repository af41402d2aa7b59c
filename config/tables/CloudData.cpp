/*
 * Describes a cloud level to a visitor, identified by a required Lv; the names and the event are
 * not marked as required.
 */
#include "config/tables/CloudData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CloudData::Visit(FieldVisitor& v) {
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "CloudName", CloudName);
    Field(v, "PracticeLvNames", PracticeLvNames);
    Field(v, "CloudEndEventGuid", CloudEndEventGuid);
}

}  // namespace Halvoran::Config
