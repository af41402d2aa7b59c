#pragma once
// The game's own graph conditions, named by the graphs under the class name "RandEventConditionBase".
// They read the current player.
#include <string>

#include "game/events/ConditionBase.h"
#include "game/events/IntervalTriggerPara.h"

namespace Halvoran::NodeEditor {

class RandEventConditionBase : public ConditionBase {
public:
    static constexpr const char* kClassName = "RandEventConditionBase";
    static constexpr const char* kIntervalTriggerPara = "IntervalTriggerPara";

    std::string ClassName() const override { return kClassName; }

    // Once per cycle of Interval + Duration years, in the year Advance years before the end of the
    // interval, with the chance Probability; never before the first year.
    virtual bool IntervalTrigger(const IntervalTriggerPara& para);

    // The interval record of the first argument of a game condition; null for any other condition.
    static const IntervalTriggerPara* IntervalOf(const ConditionBase& condition);

    // The class, its conditions and their parameter records. Idempotent.
    static void Register();
};

}  // namespace Halvoran::NodeEditor
