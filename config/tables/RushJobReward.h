#pragma once
// One reward tier of a rush job: its level (the monster's level in the monster fight), its weight in
// the monster fight's level pick, the score and text it stands for in the inspiration game, and what
// it pays.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/RewardData.h"
#include "config/tables/MissionEnums.h"

namespace Halvoran::Config {

struct RushJobReward {
    RushJobType Type = RushJobType::MonsterFight;
    int32_t Years = 0;
    ThreeQuality Quality = ThreeQuality::Low;
    float Rate = 0;
    int32_t Score = 0;
    std::string Des;
    std::vector<RewardData> Rewards;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
