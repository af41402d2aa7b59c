#pragma once
// The result of an odd job handed to the bag: whether it succeeded, the rewards it earned and how many of
// them need a bag slot.
#include <cstdint>
#include <memory>
#include <vector>

namespace Halvoran {

class RewardLogic;

class RushJobRewardInfoPara {
public:
    bool MissionSuccess() const { return missionSuccess; }
    void SetMissionSuccess(bool v) { missionSuccess = v; }
    std::vector<std::shared_ptr<RewardLogic>>& Rewards() { return rewards; }
    const std::vector<std::shared_ptr<RewardLogic>>& Rewards() const { return rewards; }
    int32_t RealItemCounts() const { return realItemCounts; }
    void SetRealItemCounts(int32_t v) { realItemCounts = v; }

private:
    bool missionSuccess = false;
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    int32_t realItemCounts = 0;
};

}  // namespace Halvoran
