/*
 * Judges one outcome and pays it out. Init copies the table row and builds a reward object per
 * entry; JudgeMeetConditions tests the row's condition without changing anything, and GetReward
 * rolls for the rewards. GetReward does not test the condition itself, so that check is left to
 * its caller.
 */
#include "game/events/TriggerConditionLogic.h"

#include "engine/io/Random.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

using Config::ConditionType;

void TriggerConditionLogic::Init(const Config::TriggerConditionData& row) {
    conditionType = row.ConditionType;
    battleEndType = row.BattleEndType;
    attrType = row.AttrType;
    minValue = row.MinValue;
    maxValue = row.MaxValue;
    // Without this, a second Init would add its rewards to those of the first.
    rewardLogics.clear();
    for (const auto& reward : row.Rewards) {
        auto logic = std::make_shared<RewardLogic>();
        logic->Init(reward, Config::StandPoint::Normal);
        rewardLogics.push_back(std::move(logic));
    }
}

bool TriggerConditionLogic::JudgeMeetConditions(Config::BattleEndType endType) const {
    switch (conditionType) {
        case ConditionType::WithBattle:
            return endType == battleEndType;
        case ConditionType::Attribute: {
            const auto& player = PlayerLogic::Current();
            if (!player) return false;
            const double value = player->GetCurValue(attrType);
            // Both ends count: a range of 10 to 20 takes 10 and 20.
            return minValue <= value && value <= maxValue;
        }
        case ConditionType::BattleEvent:
            return false;
        case ConditionType::FriendEvent:
        case ConditionType::None:
            return true;
    }
    return false;
}

void TriggerConditionLogic::GetReward() {
    if (rewardLogics.empty()) return;
    rewardInfo.clear();
    for (const auto& reward : rewardLogics) {
        // Each reward has its own roll, so one call may grant several or none.
        if (!(engine::Random::value() < reward->Rate())) continue;
        reward->GetReward(nullptr, false, false, true, nullptr).Forget();
        rewardInfo += reward->GetRewardDesc(false, 0);
        rewardInfo += ' ';
    }
}

}  // namespace Halvoran
