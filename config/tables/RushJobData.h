#pragma once
// One rush job: how it is shown, which game it is, the birds of the archery game and the reward tiers.
#include <string>
#include <vector>

#include "config/tables/ArcheryMisData.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/RushJobReward.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

struct RushJobData {
    AssetReferenceSpriteAsset Icon;
    std::string Name;
    std::string Desc;
    RushJobType Type = RushJobType::MonsterFight;
    ArcheryMisData archeryMisData;
    std::vector<RushJobReward> RJRewards;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
