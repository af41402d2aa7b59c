/*
 * Visits a fragment's item fields first and then its own clue, trigger, odds, counters and event
 * id. Of the fields added here, only the trigger type is marked required.
 */
#include "config/tables/BowFragData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void BowFragData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "ClueTip", ClueTip);
    Field(v, "EventType", EventType, Need::Required);
    Field(v, "Probability", Probability);
    Field(v, "MustTriggerYears", MustTriggerYears);
    Field(v, "ClickTimes", ClickTimes);
    Field(v, "MustTriggerClickTimes", MustTriggerClickTimes);
    Field(v, "MustTriggerOpenBoxCount", MustTriggerOpenBoxCount);
    Field(v, "ItemQualities", ItemQualities);
    Field(v, "BowFragEventGuid", BowFragEventGuid);
}

}  // namespace Halvoran::Config
