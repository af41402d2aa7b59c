#pragma once
// One authored event: its trigger kind and conditions, the options it offers and, for death events,
// the texts written about a death.
#include <vector>

#include "config/model/ItemData.h"
#include "config/tables/DeathDes.h"
#include "config/tables/EventConditionData.h"
#include "config/tables/EventEnums.h"
#include "config/tables/EventOptionData.h"

namespace Halvoran::Config {

struct EventItemData : ItemData {
    EventType Type = EventType::Normal;
    float Probability = 0;
    int32_t PreviousEventId = 0;
    EventConditionData Conditions;
    std::vector<OptionData> Options;
    std::vector<Config::DeathDes> DeathDes;
    std::vector<Config::DeathDes> PreLifeDesc;
    std::vector<DeathOptionItemData> DeathOptions;
    std::vector<Config::RevengeDeathDes> RevengeDeathDes;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
