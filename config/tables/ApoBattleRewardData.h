#pragma once
// One reward at the end of a duel run, for the wins from MinWin to MaxWin, weighed against the
// other rewards of those wins.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/RewardData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoBattleRewardData {
    int32_t Id = 0;
    std::string Remark;
    int32_t MinWin = 0;
    int32_t MaxWin = 0;
    float Weight = 1;
    std::vector<RewardData> Rewards;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
