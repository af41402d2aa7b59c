#pragma once
// The trigger conditions of an event row and their small parts; which of them count depends on the
// row's own EventType.
#include <cstdint>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/EventEnums.h"
#include "engine/core/Math.h"

namespace Halvoran::Config {

class FieldVisitor;

// Both ends lie inside.
struct ConditionRange {
    double MinValue = 0;
    double MaxValue = 0;
    void Visit(FieldVisitor& v);
    bool Holds(double value) const { return MinValue <= value && value <= MaxValue; }
};

struct AttrConditionData {
    Config::AttributeType AttributeType = Config::AttributeType::Atk;
    bool IsPercent = true;
    Config::ConditionRange ConditionRange;
    void Visit(FieldVisitor& v);
};

struct BattleEventConditionData {
    BattleEventConditionType Type = BattleEventConditionType::Attribute;
    int32_t Time = 0;
    Config::RoleType RoleType = RoleType::Player;
    Config::AttrConditionData AttrConditionData;
    void Visit(FieldVisitor& v);
};

// The period of an interval event is Interval + Duration years.
struct FriendEventConditionData {
    int32_t Interval = 0;
    float Probability = 0;
    float Advance = 0;
    float Duration = 0;
    void Visit(FieldVisitor& v);
};

struct LeaveSectConditionData {
    bool IsImmediately = false;
    engine::Vector2 ConditionRange;
    void Visit(FieldVisitor& v);
};

struct EventConditionData {
    EventType Type = EventType::Normal;
    int32_t HighLvNeed = 0;
    std::vector<AttrConditionData> AttrConditions;
    float TriggerTime = 0;
    std::vector<BattleEventConditionData> BatEventConditions;
    FriendEventConditionData FriEventCondition;
    LeaveSectConditionData LeaveSectCondition;
    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
