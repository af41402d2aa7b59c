#pragma once
// The archery game's rewards and what each success level unlocks, in level order.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/model/RewardData.h"
#include "config/tables/ArcheryUnlockPart.h"

namespace Halvoran::Config {

class ArcherySuccessConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::ArcherySuccessConfig;
    std::vector<RewardData> ArcheryRewards;
    std::vector<ArcheryUnlockPart> LvDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
