#pragma once
// What one cloud game pays: its Id is the cloud game's number, which lookups use; the winning score
// and the event graphs for each ending and each score band.
#include <cstdint>
#include <vector>

#include "config/model/ItemData.h"
#include "config/tables/CloudGameRewardPart.h"
#include "config/tables/CloudGameRewardPart2.h"

namespace Halvoran::Config {

class CloudGameRewardData : public ItemData {
public:
    int32_t CloudLv = 0;
    float MinWinScore = 0;
    std::vector<CloudGameRewardPart2> Rewards2;
    std::vector<CloudGameRewardPart> RJRewards;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
