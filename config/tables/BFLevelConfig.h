#pragma once
// The card battle fields: their levels with opponents and rewards, the opponents of the street battle,
// how many top-grade cards opponents hold, and the event graph that starts a card battle.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/AICardItemData.h"
#include "config/tables/AILevelItemData.h"
#include "config/tables/BFLevelItemData.h"

namespace Halvoran::Config {

class BFLevelConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::BFLevelConfig;
    std::vector<BFLevelItemData> BfLevelItemDatas;
    std::vector<AILevelItemData> SBLevelDatas;
    std::vector<AICardItemData> AICardLimitDatas;
    std::string CardBattleEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
