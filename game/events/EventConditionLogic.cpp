/*
 * Copies the conditions of a config row into run-time objects: attribute and battle conditions
 * entry by entry in row order, the friend condition field by field.
 */
#include "game/events/EventConditionLogic.h"

namespace Halvoran {

void EventConditionLogic::Init(const Config::EventConditionData& row) {
    type = row.Type;
    highLvNeed = row.HighLvNeed;
    triggerTime = row.TriggerTime;
    // Emptying the lists and resetting the friend condition lets Init run again on the same object
    // without entries of the earlier row staying behind.
    attrConditions.clear();
    batEventConditions.clear();
    friendEventCondition = {};
    for (const auto& attr : row.AttrConditions) {
        AttrConditionLogic logic;
        logic.SetAttributeType(attr.AttributeType);
        logic.SetValue(attr.ConditionRange);
        attrConditions.push_back(logic);
    }
    for (const auto& battle : row.BatEventConditions) {
        BattleEventConditionLogic logic;
        logic.SetRoleType(battle.RoleType);
        // AttrCondition() returns a reference here, so these setters change the condition held
        // inside logic.
        logic.AttrCondition().SetAttributeType(battle.AttrConditionData.AttributeType);
        logic.AttrCondition().SetValue(battle.AttrConditionData.ConditionRange);
        logic.AttrCondition().SetIsPercent(battle.AttrConditionData.IsPercent);
        batEventConditions.push_back(logic);
    }
    const auto& friends = row.FriEventCondition;
    friendEventCondition.Interval = friends.Interval;
    friendEventCondition.Probability = friends.Probability;
    friendEventCondition.Advance = friends.Advance;
    friendEventCondition.Duration = friends.Duration;
}

}  // namespace Halvoran
