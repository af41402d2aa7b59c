/*
 * Names the fields of an event option and its nested parts to a FieldVisitor. OptionData is the
 * outer level; the friend test and the outcomes with their rewards hang below it.
 */
#include "config/tables/EventOptionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void JudgeFavorDegree::Visit(FieldVisitor& v) {
    Field(v, "AttrType", AttrType);
    Field(v, "AttrRole", AttrRole);
    Field(v, "CompareType", CompareType);
    Field(v, "Value", Value);
    Field(v, "SuccessFavorDegree", SuccessFavorDegree);
    Field(v, "FailFavorDegree", FailFavorDegree);
}

void FriendEventOptionData::Visit(FieldVisitor& v) {
    Field(v, "CharacterDatas", CharacterDatas);
    Field(v, "JudgeFavorDegree", JudgeFavorDegree);
}

void TriggerConditionData::Visit(FieldVisitor& v) {
    Field(v, "ConditionType", ConditionType);
    Field(v, "BattleEndType", BattleEndType);
    Field(v, "AttrType", AttrType);
    // The key starts with a small letter, unlike its neighbours here and unlike IsPercent in
    // AttrConditionData.
    Field(v, "isPercent", isPercent);
    Field(v, "MinValue", MinValue);
    Field(v, "MaxValue", MaxValue);
    Field(v, "Rewards", Rewards);
}

void OptionData::Visit(FieldVisitor& v) {
    Field(v, "Info", Info);
    // Each entry of TriConditions carries a ConditionType of its own besides this one.
    Field(v, "ConditionType", ConditionType);
    Field(v, "BatEventType", BatEventType);
    Field(v, "FriEventData", FriEventData);
    Field(v, "TriConditions", TriConditions);
}

}  // namespace Halvoran::Config
