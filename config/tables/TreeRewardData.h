#pragma once
// One recurring reward of a spirit tree, with its weight in the pick among the tree's rewards.
#include "config/model/RewardData.h"

namespace Halvoran::Config {

struct TreeRewardData : RewardData {
    float Weight = 1;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
