#pragma once
// A condition on the number of cards on the battle field under which a card skill acts.
#include <cstdint>

#include "config/tables/CardEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SpEffectTypePart {
    CardSpConditionType SpType = CardSpConditionType::SelfOnBattleMoreCard;
    int32_t ConditionValue = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
