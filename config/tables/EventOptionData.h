/*
 * Models an event option as nested values: an OptionData owns its friend part and its list of
 * outcomes, and each outcome owns its rewards. Copying an option therefore copies the lists below
 * it too. In-class defaults give every scalar and enum a defined value before Visit runs.
 */
#pragma once
// One choice of an event with the favorability test of a friend option and the outcomes it rewards.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/RewardData.h"
#include "config/tables/ConditionType.h"
#include "config/tables/EventEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct JudgeFavorDegree {
    AttributeType AttrType = AttributeType::Atk;
    RoleType AttrRole = RoleType::Player;
    // The type needs its Config:: prefix because the member has the same name. Lookup before ::
    // skips data members, so the initializer still finds the enumeration.
    Config::CompareType CompareType = CompareType::More;
    float Value = 0;
    float SuccessFavorDegree = 0;
    float FailFavorDegree = 0;
    void Visit(FieldVisitor& v);
};

struct FriendEventOptionData {
    std::vector<int32_t> CharacterDatas;
    Config::JudgeFavorDegree JudgeFavorDegree;
    void Visit(FieldVisitor& v);
};

struct TriggerConditionData {
    Config::ConditionType ConditionType = ConditionType::None;
    Config::BattleEndType BattleEndType = BattleEndType::Lose;
    AttributeType AttrType = AttributeType::Atk;
    bool isPercent = false;
    float MinValue = 0;
    float MaxValue = 0;
    std::vector<RewardData> Rewards;
    void Visit(FieldVisitor& v);
};

struct OptionData {
    std::string Info;
    Config::ConditionType ConditionType = ConditionType::None;
    BattleEventType BatEventType = BattleEventType::Next;
    FriendEventOptionData FriEventData;
    std::vector<TriggerConditionData> TriConditions;
    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
