#pragma once
// One configured reward: what it gives, how much (fixed, rolled from a range, or read from the
// player) and the details of each kind. The reward model builds one reward from each such row.
#include <cstdint>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/core/Math.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RewardData {
    float Rate = 1;
    Config::RewardType RewardType = Config::RewardType::Exp;
    bool GetAimStandPointType = false;
    StandPoint AimStandPointType = StandPoint::Justice;
    CardTicketType CurCardTicketType = CardTicketType::Default;
    float Value = 0;
    bool IsRange = false;
    engine::Vector2 ValueRange;
    bool IsInfByAttr = false;
    Config::ValueSourceType ValueSourceType = Config::ValueSourceType::Attribute;
    AttributeType InfAttr = AttributeType::Atk;
    CharacterAttrType ChaAttrType = CharacterAttrType::Current;
    Config::ConsumableType ConsumableType = Config::ConsumableType::Money;
    bool IsMultiply = false;
    int32_t MinLv = 0;
    int32_t MaxLv = 0;
    AttributeType AttrType = AttributeType::Atk;
    float MinYear = 0;
    float MaxYear = 0;
    bool IsPer = false;
    RewardBoxLv BoxLv = RewardBoxLv::Primary;
    ItemQuality Quality = ItemQuality::White;
    std::vector<EquipTag> Tags;
    Config::MaterialType MaterialType = Config::MaterialType::Inspiration;
    bool IsRoamExclusive = false;
    bool IsBattleReward = false;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
