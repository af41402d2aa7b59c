#pragma once
// What the battle end tip is opened with: the page to show, what runs when it closes and the reward
// icons of a win.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/BattleEndType.h"

namespace engine {
class Sprite;
}

namespace Halvoran {

struct BattleEndRewardInfo {
    int32_t RimLv = 0;
    std::shared_ptr<engine::Sprite> Icon;
};

class BattleEndPara {
public:
    Config::BattleEndType endType = Config::BattleEndType::Lose;
    std::function<void()> finishAc;
    std::vector<BattleEndRewardInfo> rewardInfo;

    Config::BattleEndType EndType() const { return endType; }
    const std::function<void()>& FinishAc() const { return finishAc; }
    const std::vector<BattleEndRewardInfo>& RewardInfo() const { return rewardInfo; }
    BattleEndPara& SetEndType(Config::BattleEndType value) {
        endType = value;
        return *this;
    }
    BattleEndPara& SetFinishAc(std::function<void()> value) {
        finishAc = std::move(value);
        return *this;
    }
    BattleEndPara& SetRewardInfo(std::vector<BattleEndRewardInfo> value) {
        rewardInfo = std::move(value);
        return *this;
    }
};

}  // namespace Halvoran
