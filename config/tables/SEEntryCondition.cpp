/*
 * Hands over the condition kind and the amounts of all kinds alike, whatever ConditionType holds,
 * so picking the amount that counts is left to the reader.
 */
#include "config/tables/SEEntryCondition.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SEEntryCondition::Visit(FieldVisitor& v) {
    Field(v, "ConditionType", ConditionType);
    Field(v, "ClickCount", ClickCount);
    Field(v, "Years", Years);
    Field(v, "ClickNeed", ClickNeed);
    Field(v, "DurationYears", DurationYears);
    Field(v, "LearnXinfaCount", LearnXinfaCount);
    Field(v, "Money", Money);
    Field(v, "FinishMissionCount", FinishMissionCount);
}

}  // namespace Halvoran::Config
