#pragma once
// The rewards at the end of a duel run, by the number of wins.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/ApoBattleRewardData.h"

namespace Halvoran::Config {

class ApoBattleRewardConfig : public NormalBaseConfig<ApoBattleRewardData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::ApoBattleRewardConfig;
};

}  // namespace Halvoran::Config
