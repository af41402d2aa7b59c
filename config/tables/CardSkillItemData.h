#pragma once
// One card skill: its names, the cards it acts on, and the amounts it adds to their power.
#include <string>
#include <vector>

#include "config/model/ItemData.h"
#include "config/tables/CardEnums.h"
#include "config/tables/SpEffectTypePart.h"

namespace Halvoran::Config {

struct CardSkillItemData : ItemData {
    std::vector<std::string> ViceNames;
    CardSkillType SkillType = CardSkillType::Roar;
    bool IsRoleLimit = false;
    bool HasSpTakeEffectCondition = false;
    std::vector<SpEffectTypePart> CardSpConditions;
    CardEffectScope EffectScope = CardEffectScope::AimCard;
    CardEffectTarget EffectTarget = CardEffectTarget::Self;
    float EffectValue = 0;
    float AdditionValue = 0;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
