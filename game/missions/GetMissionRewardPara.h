#pragma once
// What a token or a card hands the board to claim a mission: the mission and its kind.
#include <memory>

#include "config/tables/MissionEnums.h"

namespace Halvoran {

class MissionLogic;

class GetMissionRewardPara {
public:
    std::shared_ptr<MissionLogic> Logic;
    Config::MissionType Type = Config::MissionType::Normal;

    GetMissionRewardPara& SetLogic(std::shared_ptr<MissionLogic> value) {
        Logic = std::move(value);
        return *this;
    }
    GetMissionRewardPara& SetType(Config::MissionType value) {
        Type = value;
        return *this;
    }
};

}  // namespace Halvoran
