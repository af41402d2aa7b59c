#pragma once
// One special effect that the special-effect model switches on and off on the player; each effect
// reads only the fields that belong to its SpecialType.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/FishQualityPower.h"
#include "config/model/RewardMoneyGotEquipPart.h"
#include "config/model/WeatherPowerPart.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SpecialRewardData {
    SpecialRewardType SpecialType = SpecialRewardType::SkipSurvive;
    std::vector<RewardMoneyGotEquipPart> RewardMoneyGotEquipList;
    std::vector<FishQualityPower> GetFishPowerList;
    std::vector<WeatherPowerPart> WeatherPowerParts;
    float Multiplicity = 0;
    float TenthsRate = 0;
    float LowHealthLimit = 0;
    float TreeCulAddYear = 0;
    float TreeEventTriYear = 0;
    float TabuLimit = 0;
    float Value = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
