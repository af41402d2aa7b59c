#pragma once
// One entry of a super equipment: what it grants each time its condition is met.
#include <cstdint>
#include <vector>

#include "config/model/RewardData.h"
#include "config/tables/SEEntryCondition.h"

namespace Halvoran::Config {

struct SEquipEntryData {
    int32_t Id = 0;
    SEEntryCondition Condition;
    std::vector<RewardData> Rewards;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
