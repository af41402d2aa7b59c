#pragma once
// The description text of arts by quality.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/XinfaDescData.h"

namespace Halvoran::Config {

class XinfaDescConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::XinfaDescConfig;
    std::vector<XinfaDescData> DescData;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
