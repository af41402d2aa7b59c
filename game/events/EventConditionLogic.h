/*
 * Holds an event's conditions as plain values behind getters. EventConditionLogic::Init fills them
 * from a config row, and callers then read them through const accessors. The smaller types are its
 * parts: attribute conditions stand alone in one list and are nested in the battle conditions of
 * another.
 */
#pragma once
// The run-time form of an event row's conditions, built once when a table item is made from its row.
// The leave-sect condition stays on the row: the sect reads it there.
#include <vector>

#include "config/tables/EventConditionData.h"

namespace Halvoran {

// A plain value type, copied into the lists by push_back. Both flags start false and keep that
// until a setter is called.
class AttrConditionLogic {
public:
    Config::AttributeType AttributeType() const { return attributeType; }
    void SetAttributeType(Config::AttributeType v) { attributeType = v; }
    const Config::ConditionRange& Value() const { return value; }
    void SetValue(const Config::ConditionRange& v) { value = v; }
    bool IsPercent() const { return isPercent; }
    void SetIsPercent(bool v) { isPercent = v; }
    bool IsFixValue() const { return isFixValue; }
    void SetIsFixValue(bool v) { isFixValue = v; }

private:
    Config::AttributeType attributeType = Config::AttributeType::Atk;
    Config::ConditionRange value;
    bool isPercent = false;
    bool isFixValue = false;
};

class BattleEventConditionLogic {
public:
    Config::RoleType RoleType() const { return roleType; }
    void SetRoleType(Config::RoleType v) { roleType = v; }
    // The non-const overload lets Init fill the nested condition in place; a const object gives
    // read access only.
    AttrConditionLogic& AttrCondition() { return attrCondition; }
    const AttrConditionLogic& AttrCondition() const { return attrCondition; }

private:
    Config::RoleType roleType = Config::RoleType::Player;
    AttrConditionLogic attrCondition;
};

// All zeros is both the state before Init and the one Init goes back to before it copies a row.
struct FriendEventConditionLogic {
    int Interval = 0;
    float Probability = 0;
    float Advance = 0;
    float Duration = 0;
};

class EventConditionLogic {
public:
    // Clears and refills both lists, so references to their elements taken before the call no
    // longer hold.
    void Init(const Config::EventConditionData& row);

    Config::EventType Type() const { return type; }
    int HighLvNeed() const { return highLvNeed; }
    const std::vector<AttrConditionLogic>& AttrConditions() const { return attrConditions; }
    float TriggerTime() const { return triggerTime; }
    const std::vector<BattleEventConditionLogic>& BatEventConditions() const { return batEventConditions; }
    const FriendEventConditionLogic& FriendEventCondition() const { return friendEventCondition; }

private:
    Config::EventType type = Config::EventType::Normal;
    int highLvNeed = 0;
    std::vector<AttrConditionLogic> attrConditions;
    float triggerTime = 0;
    std::vector<BattleEventConditionLogic> batEventConditions;
    FriendEventConditionLogic friendEventCondition;
};

}  // namespace Halvoran
