#pragma once
// The mission levels with their reward-box odds.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/MissionLvData.h"

namespace Halvoran::Config {

class MissionLvConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::MissionLvConfig;

    std::vector<MissionLvData> MissionLvs;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
