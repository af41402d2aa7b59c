/*
 * Hands one last affix to a visitor; its name and attribute are required, the icon and value
 * ranges are not.
 */
#include "config/tables/LastAffixData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void LastAffixData::Visit(FieldVisitor& v) {
    Field(v, "Icon", Icon);
    Field(v, "IconId", IconId);
    Field(v, "Name", Name, Need::Required);
    Field(v, "AttrType", AttrType, Need::Required);
    Field(v, "Affixs", Affixs);
}

}  // namespace Halvoran::Config
