#pragma once
// One battle-field level: its entry cost, the odds of its opponents' difficulties and its rewards
// by wins in a row.
#include <cstdint>
#include <vector>

#include "config/tables/AILevelItemData.h"
#include "config/tables/BFRewardDataPart.h"
#include "config/tables/CardEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct BFLevelItemData {
    BFLevelType BFLevel = BFLevelType::Primary;
    int32_t Cost = 0;
    std::vector<AILevelItemData> AILevelDatas;
    std::vector<BFRewardDataPart> BFRewards;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
