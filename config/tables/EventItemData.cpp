/*
 * Visits the inherited ItemData fields first, then the event's own.
 */
#include "config/tables/EventItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EventItemData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    // Picks the rule JudgeEventMeetConditions applies to the row.
    Field(v, "Type", Type, Need::Required);
    // A fraction: JudgeBattleTrigger takes 0.25 as 25 percent.
    Field(v, "Probability", Probability);
    Field(v, "PreviousEventId", PreviousEventId);
    Field(v, "Conditions", Conditions);
    Field(v, "Options", Options);
    Field(v, "DeathDes", DeathDes);
    Field(v, "PreLifeDesc", PreLifeDesc);
    Field(v, "DeathOptions", DeathOptions);
    Field(v, "RevengeDeathDes", RevengeDeathDes);
}

}  // namespace Halvoran::Config
