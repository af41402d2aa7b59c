#pragma once
// What earns one entry of a super equipment; each kind of condition reads its own amount.
#include <cstdint>

#include "config/tables/EquipEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SEEntryCondition {
    SEEntryConditionType ConditionType = SEEntryConditionType::ClickCount;
    int32_t ClickCount = 0;
    float Years = 0;
    int32_t ClickNeed = 0;
    double DurationYears = 0;
    int32_t LearnXinfaCount = 1;
    double Money = 0;
    int32_t FinishMissionCount = 1;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
