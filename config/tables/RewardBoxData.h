#pragma once
// One reward box: its level, the colour of its frame, and what it grants as an ordinary reward and
// as a sect reward. Several boxes may share one level.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/model/RewardData.h"

namespace Halvoran::Config {

struct RewardBoxData : ItemData {
    ItemQuality RimQuality = ItemQuality::White;
    Config::RewardBoxLv RewardBoxLv = Config::RewardBoxLv::Primary;
    std::vector<RewardData> NormalRewardList;
    std::vector<RewardData> SectRewardList;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
