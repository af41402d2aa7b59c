/*
 * Visits a card's item fields first and then its own. Type and Level, which settle the power range
 * and the skills a card can get, are the only ones marked required here.
 */
#include "config/tables/CardItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardItemData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "ImgRolePath", ImgRolePath);
    Field(v, "IsRoleLimit", IsRoleLimit);
    Field(v, "Type", Type, Need::Required);
    Field(v, "Level", Level, Need::Required);
    Field(v, "CardCloudLv", CardCloudLv);
    Field(v, "CardHighLv", CardHighLv);
    Field(v, "PowerValue", PowerValue);
    Field(v, "TagId", TagId);
    Field(v, "CardSkillDatas", CardSkillDatas);
    Field(v, "RoleImagePath", RoleImagePath);
}

}  // namespace Halvoran::Config
