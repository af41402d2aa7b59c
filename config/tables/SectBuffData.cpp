/*
 * Visits the ItemData part, then the sect grade, marked Required, and its list of buffs.
 */
#include "config/tables/SectBuffData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectBuffData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "Lv", Lv, Need::Required);
    Field(v, "Datas", Datas);
}

}  // namespace Halvoran::Config
