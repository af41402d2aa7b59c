/*
 * Visits a skill row, its inherited item fields first.
 */
#include "config/tables/SkillData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SkillData::Visit(FieldVisitor& v) {
    // The override replaces the base version, so without this call inherited fields such as Id
    // would be left out.
    ItemData::Visit(v);
    Field(v, "CanRand", CanRand);
    Field(v, "SkillTrigger", SkillTrigger);
    Field(v, "TriTime", TriTime);
    Field(v, "CdTime", CdTime);
    Field(v, "Tags", Tags);
    Field(v, "RandNames", RandNames);
    Field(v, "IsSPBuff", IsSPBuff);
    Field(v, "SPLearn", SPLearn);
    Field(v, "SPRemove", SPRemove);
    Field(v, "BuffParts", BuffParts);
}

}  // namespace Halvoran::Config
