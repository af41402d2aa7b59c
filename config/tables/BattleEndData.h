#pragma once
// The outcome of a roam battle: what the end of that kind grants.
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/RewardData.h"
#include "config/tables/RoamEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct BattleEndData {
    BattleEndType Type = BattleEndType::Lose;
    std::vector<RewardData> Rewards;
    std::vector<BuffData> Buffs;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
