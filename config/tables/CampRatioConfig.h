#pragma once
// The stand points' effects on arts, one row per stand point.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/CampRatioData.h"

namespace Halvoran::Config {

class CampRatioConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::CampRatioConfig;
    std::vector<CampRatioData> camps;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
