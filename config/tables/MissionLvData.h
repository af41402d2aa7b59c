#pragma once
// One mission level: the mission places it takes, how many reward boxes it gives and the odds of their
// levels, and its rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/RewardData.h"
#include "config/tables/MissionBoxData.h"

namespace Halvoran::Config {

struct MissionLvData {
    int32_t Id = 0;
    std::string Name;
    int32_t NeedHarmonics = 1;
    int32_t BoxCount = 0;
    std::vector<MissionBoxData> BoxRate;
    std::vector<RewardData> Rewards;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
