#pragma once
// A reward of a kind and an amount (and a quality), made as the idle rewards make theirs.
#include <memory>

#include "config/tables/RewardPara.h"
#include "game/rewards/RewardLogic.h"

namespace game_test_support {

inline std::shared_ptr<Halvoran::RewardLogic> MakeReward(Halvoran::Config::RewardType type, float value,
                                                         int quality = 0) {
    auto reward = std::make_shared<Halvoran::RewardLogic>();
    reward->Init(Halvoran::Config::RewardPara().SetType(type).SetValue(value).SetQuality(
        static_cast<Halvoran::Config::ItemQuality>(quality)));
    return reward;
}

}  // namespace game_test_support
