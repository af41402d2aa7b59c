#pragma once
// The general weights of the qualities of cultivation arts.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/XinfaRateData.h"

namespace Halvoran::Config {

class XinfaRateConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::XinfaRateConfig;
    std::vector<XinfaRateData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
