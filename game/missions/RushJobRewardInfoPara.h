#pragma once
// The result of a rush job or mini-game handed to the player record: whether it was won, the rewards it
// earned, already rolled, and how many of them need a bag slot.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Halvoran {

class RewardLogic;

class RushJobRewardInfoPara {
public:
    RushJobRewardInfoPara() = default;
    explicit RushJobRewardInfoPara(std::vector<std::shared_ptr<RewardLogic>> won) : rewards(std::move(won)) {}

    bool MissionSuccess() const { return missionSuccess; }
    void SetMissionSuccess(bool v) { missionSuccess = v; }
    std::vector<std::shared_ptr<RewardLogic>>& Rewards() { return rewards; }
    const std::vector<std::shared_ptr<RewardLogic>>& Rewards() const { return rewards; }
    int32_t RealItemCounts() const { return realItemCounts; }
    void SetRealItemCounts(int32_t v) { realItemCounts = v; }

private:
    std::vector<std::shared_ptr<RewardLogic>> rewards;
    int32_t realItemCounts = 0;
    bool missionSuccess = true;
};

}  // namespace Halvoran
