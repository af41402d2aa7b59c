/*
 * Visits the fields of the timed buff first and then those a skill buff adds, none of which is
 * marked required here.
 */
#include "config/tables/SkillBuffData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SkillBuffData::Visit(FieldVisitor& v) {
    BuffData::Visit(v);
    Field(v, "BuffType", BuffType);
    Field(v, "TriRate", TriRate);
    Field(v, "InfRole", InfRole);
    Field(v, "IsRealInf", IsRealInf);
    Field(v, "Icon", Icon);
    Field(v, "TriggerTime", TriggerTime);
    Field(v, "Role", Role);
}

}  // namespace Halvoran::Config
