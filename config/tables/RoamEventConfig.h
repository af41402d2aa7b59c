#pragma once
// The events of one roam map; the normal map (RoamEventConfig) and the duel map (ApoEventConfig) are
// two tables of this class. The duel map's table also names the event graphs the game starts at fixed
// moments: the great event, the one after a duel at the first duel rank, and the bow-fragment event.
#include <string>

#include "config/model/NormalBaseConfig.h"
#include "config/tables/RoamEnums.h"
#include "config/tables/RoamEventData.h"

namespace Halvoran::Config {

class RoamEventConfig : public NormalBaseConfig<RoamEventData> {
public:
    RoamType Type = RoamType::Normal;
    std::string TriggerGreatEventGuid;
    std::string ApoTopEventGuid;
    std::string BowFragSysEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
