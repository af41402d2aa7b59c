#pragma once
// One fragment of the legendary bow: the clue shown while it is missing, what may reveal it and how
// likely, the counters after which it is revealed for certain, and the event graph that reveals it.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ItemData.h"
#include "config/tables/BowFragEventTriggerType.h"
#include "config/tables/ItemQuaProData.h"

namespace Halvoran::Config {

struct BowFragData : ItemData {
    std::string ClueTip;
    BowFragEventTriggerType EventType = BowFragEventTriggerType::ByYear;
    float Probability = 0;
    int32_t MustTriggerYears = 0;
    int32_t ClickTimes = 0;
    int32_t MustTriggerClickTimes = 0;
    int32_t MustTriggerOpenBoxCount = 0;
    std::vector<ItemQuaProData> ItemQualities;
    std::string BowFragEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
