/*
 * Names every field of an event's conditions to a FieldVisitor, so one routine per struct ties
 * config keys to members. EventConditionData is the outermost part and holds the others directly
 * or in vectors. No field here is marked Need::Required.
 */
#include "config/tables/EventConditionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ConditionRange::Visit(FieldVisitor& v) {
    Field(v, "MinValue", MinValue);
    Field(v, "MaxValue", MaxValue);
}

void AttrConditionData::Visit(FieldVisitor& v) {
    Field(v, "AttributeType", AttributeType);
    Field(v, "IsPercent", IsPercent);
    Field(v, "ConditionRange", ConditionRange);
}

void BattleEventConditionData::Visit(FieldVisitor& v) {
    Field(v, "Type", Type);
    Field(v, "Time", Time);
    Field(v, "RoleType", RoleType);
    Field(v, "AttrConditionData", AttrConditionData);
}

void FriendEventConditionData::Visit(FieldVisitor& v) {
    Field(v, "Interval", Interval);
    Field(v, "Probability", Probability);
    Field(v, "Advance", Advance);
    Field(v, "Duration", Duration);
}

void LeaveSectConditionData::Visit(FieldVisitor& v) {
    Field(v, "IsImmediately", IsImmediately);
    // Shares its key with the range of AttrConditionData, but the member here is an
    // engine::Vector2, not a ConditionRange struct.
    Field(v, "ConditionRange", ConditionRange);
}

void EventConditionData::Visit(FieldVisitor& v) {
    Field(v, "Type", Type);
    // JudgeEventMeetConditions reads this for PlayerLvTrigger rows alone.
    Field(v, "HighLvNeed", HighLvNeed);
    Field(v, "AttrConditions", AttrConditions);
    Field(v, "TriggerTime", TriggerTime);
    Field(v, "BatEventConditions", BatEventConditions);
    Field(v, "FriEventCondition", FriEventCondition);
    Field(v, "LeaveSectCondition", LeaveSectCondition);
}

}  // namespace Halvoran::Config
