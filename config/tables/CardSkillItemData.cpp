/*
 * Names a card skill's fields to a visitor one by one, after those inherited from ItemData.
 */
#include "config/tables/CardSkillItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CardSkillItemData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "ViceNames", ViceNames);
    Field(v, "SkillType", SkillType);
    Field(v, "IsRoleLimit", IsRoleLimit);
    Field(v, "HasSpTakeEffectCondition", HasSpTakeEffectCondition);
    Field(v, "CardSpConditions", CardSpConditions);
    // Scope and target are the two fields marked as required here, although both also have struct
    // defaults.
    Field(v, "EffectScope", EffectScope, Need::Required);
    Field(v, "EffectTarget", EffectTarget, Need::Required);
    Field(v, "EffectValue", EffectValue);
    Field(v, "AdditionValue", AdditionValue);
}

}  // namespace Halvoran::Config
