#pragma once
// One odd job or sect mission: for whom it is offered (practice levels, stand point, cloud level,
// sect rank), how long it takes, how many mission places it holds and what it pays.
#include <cstdint>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/model/RewardData.h"
#include "config/tables/MissionEnums.h"

namespace Halvoran::Config {

struct MissionData : ItemData {
    StandPoint MissionStandPoint = StandPoint::Justice;
    int32_t MinLv = 0;
    int32_t MaxLv = 0;
    Config::MissionType MissionType = Config::MissionType::Normal;
    Config::SectLv SectLv = Config::SectLv::Five;
    float Duration = 0;
    int32_t CloudLv = 0;
    std::vector<RewardData> MainRewards;
    std::vector<RewardData> OtherRewards;
    int32_t NeedHarmonicCount = 1;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
