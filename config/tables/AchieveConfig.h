#pragma once
// The account-wide achievements, and the trophy levels in ascending order of the trophies they need.
#include <vector>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/AchieveData.h"
#include "config/tables/AchieveLvData.h"

namespace Halvoran::Config {

class AchieveConfig : public NormalBaseConfig<AchieveData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::AchieveConfig;
    std::vector<AchieveLvData> LvDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
