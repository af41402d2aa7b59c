#pragma once
// The rewards a battle-field level can pay for a number of wins in a row.
#include <cstdint>
#include <vector>

#include "config/model/RewardData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct BFRewardDataPart {
    int32_t WinCount = 0;
    std::vector<RewardData> RewardPool;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
