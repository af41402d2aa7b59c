#pragma once
// The level-rank increases by practice level; the character model adds them to a level rank.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/LvRankData.h"

namespace Halvoran::Config {

class LvRankConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::LvRankConfig;
    std::vector<LvRankData> RankDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
