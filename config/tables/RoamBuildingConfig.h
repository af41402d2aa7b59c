#pragma once
// The buildings of one roam map; the normal map (RoamBuildingConfig) and the duel map
// (ApoBuildingConfig) are two tables of this class.
#include "config/model/NormalBaseConfig.h"
#include "config/tables/RoamBuildingData.h"
#include "config/tables/RoamEnums.h"

namespace Halvoran::Config {

class RoamBuildingConfig : public NormalBaseConfig<RoamBuildingData> {
public:
    Config::RoamType RoamType = Config::RoamType::Normal;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
