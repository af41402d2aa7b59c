#pragma once
// The advance cost ranges of arts by quality, and the highest advance level.
#include <cstdint>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/XinfaUpgradeData.h"

namespace Halvoran::Config {

class XinfaUpgradeConfig : public NormalBaseConfig<XinfaUpgradeData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::XinfaUpgradeConfig;
    int32_t UpgradeMaxLv = 0;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
