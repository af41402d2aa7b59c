#pragma once
// One outcome of an offering: its kind, the lowest highest-level of a player who may draw it, and what
// it grants.
#include <cstdint>
#include <vector>

#include "config/model/ItemData.h"
#include "config/model/RewardData.h"
#include "config/tables/OfferingEnums.h"
#include "config/tables/SacrificeBuffData.h"
#include "config/tables/SacrificeSpeData.h"

namespace Halvoran::Config {

struct SacrificeData : ItemData {
    SacrificeRewardType RewardType = SacrificeRewardType::Good;
    int32_t MinLv = 0;
    std::vector<Config::RewardData> RewardItems;
    std::vector<SacrificeBuffData> RewardBuffs;
    std::vector<SacrificeSpeData> SpeDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
