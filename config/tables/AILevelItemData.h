#pragma once
// The weight of one opponent difficulty in a battle-field level.
#include "config/tables/CardEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct AILevelItemData {
    AILevelType CurAILevelType = AILevelType::Easy;
    float CurAILevelPowerValue = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
