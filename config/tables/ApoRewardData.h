#pragma once
// One gain of a duel item or of a roam option: a battle attribute, or a duel item of a category, with
// its chance and amount (fixed, rolled from a range, or read from the character).
#include "config/tables/ApoEnums.h"
#include "engine/core/Math.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoRewardData {
    float Rate = 1;
    float Value = 0;
    bool IsRange = false;
    engine::Vector2 ValueRange;
    bool IsPercent = false;
    bool IsAttr = true;
    ApoAttrType AttrType = ApoAttrType::Atk;
    ApoItemType ItemType = ApoItemType::Hp;
    bool IsInfByAttr = false;
    ApoAttrType InfAttrType = ApoAttrType::Atk;
    float MultiplyValue = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
