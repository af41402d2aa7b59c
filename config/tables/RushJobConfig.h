#pragma once
// The rush jobs, one per game, and the range of the cool-down until the next one is offered.
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/RushJobData.h"

namespace Halvoran::Config {

class RushJobConfig : public NormalBaseConfig<RushJobData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::RushJobConfig;

    float MinCD = 0;
    float MaxCD = 0;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
