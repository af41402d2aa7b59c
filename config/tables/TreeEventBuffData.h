#pragma once
// One effect of a tree event: its kind, amount and rewards.
#include <vector>

#include "config/model/RewardData.h"
#include "config/tables/TreeEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct TreeEventBuffData {
    TreeBuffType Type = TreeBuffType::Tabu;
    float Value = 0;
    std::vector<RewardData> Rewards;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
