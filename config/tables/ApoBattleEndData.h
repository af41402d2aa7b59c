#pragma once
// The outcome of a duel battle: a battle outcome with its duel gains.
#include <vector>

#include "config/tables/ApoRewardData.h"
#include "config/tables/BattleEndData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoBattleEndData : BattleEndData {
    std::vector<Config::ApoRewardData> ApoRewardData;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
