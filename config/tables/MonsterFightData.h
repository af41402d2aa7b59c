#pragma once
// One monster of the monster fight: the clicks a fight against it takes, and its rewards.
#include <cstdint>
#include <vector>

#include "config/model/ItemData.h"
#include "config/model/RewardData.h"

namespace Halvoran::Config {

struct MonsterFightData : ItemData {
    int32_t ClickTimes = 0;
    std::vector<RewardData> Rewards;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
