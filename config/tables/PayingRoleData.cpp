/*
 * Hands the role's fields to a visitor, after those of ItemData, marking the identifying pair as
 * required.
 */
#include "config/tables/PayingRoleData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PayingRoleData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "RoleNum", RoleNum, Need::Required);
    Field(v, "RoleSex", RoleSex, Need::Required);
    Field(v, "Talents", Talents);
    Field(v, "StoryEventGuid", StoryEventGuid);
}

}  // namespace Halvoran::Config
