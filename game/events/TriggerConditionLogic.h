#pragma once
// One outcome of a table option: when it holds (a battle's end, a player attribute in range, always) and
// the rewards it may grant, each by its own rate.
#include <memory>
#include <string>
#include <vector>

#include "config/tables/BattleEndType.h"
#include "config/tables/ConditionType.h"
#include "config/tables/EventOptionData.h"
#include "game/items/ItemLogic.h"

namespace Halvoran {

class RewardLogic;

class TriggerConditionLogic : public ItemLogic {
public:
    void Init(const Config::TriggerConditionData& row);
    bool JudgeMeetConditions(Config::BattleEndType endType) const;
    // Grants each reward that its rate lets through to the player; the texts of those granted, each
    // followed by one space, become the reward text.
    void GetReward();
    // The text of the rewards the last GetReward granted.
    std::string GetRewardDescription() const { return rewardInfo; }

    Config::AttributeType AttrType() const { return attrType; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    const std::vector<std::shared_ptr<RewardLogic>>& RewardLogics() const { return rewardLogics; }
    Config::ConditionType GetConditionType() const { return conditionType; }
    Config::BattleEndType BattleEndType() const { return battleEndType; }
    const std::string& RewardInfo() const { return rewardInfo; }

private:
    Config::AttributeType attrType = Config::AttributeType::Atk;
    float minValue = 0;
    float maxValue = 0;
    std::vector<std::shared_ptr<RewardLogic>> rewardLogics;
    Config::ConditionType conditionType = Config::ConditionType::None;
    Config::BattleEndType battleEndType = Config::BattleEndType::Lose;
    std::string rewardInfo;
};

}  // namespace Halvoran
