/*
 * Visits the inherited item fields first, then the level, the learning cap and skills.
 */
#include "config/tables/GongfaData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void GongfaData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "Lv", Lv);
    Field(v, "NeedHighLv", NeedHighLv);
    Field(v, "SkillIds", SkillIds);
}

}  // namespace Halvoran::Config
