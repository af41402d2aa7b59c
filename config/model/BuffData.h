#pragma once
// One timed attribute buff: the attribute it changes and by how much (fixed, or summed from the
// attributes of some characters), how its life is counted, and an optional special effect.
#include <memory>

#include "config/model/ConfigEnums.h"
#include "config/model/SpecialRewardData.h"

namespace Halvoran::Config {

class FieldVisitor;
struct EffectData;

struct BuffData {
    bool IsSpecial = false;
    SpecialRewardData SpecialReward;
    AttributeType Type = AttributeType::Atk;
    float Value = 1;
    bool IsPercent = false;
    bool IsInfByAttr = false;
    AttributeType InfAttr = AttributeType::Atk;
    RoleType InfAttrRole = RoleType::Player;
    CharacterAttrType ChaAttrType = CharacterAttrType::Base;
    bool IsMultiply = false;
    float MultiplyRate = 1;
    std::shared_ptr<EffectData> BuffEffect;
    DurationType DuraType = DurationType::FixedTime;
    WeatherType SpecficWeather = WeatherType::Any;
    float Duration = 0;
    float ClickTimes = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
