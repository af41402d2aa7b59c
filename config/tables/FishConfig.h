#pragma once
// Every fish that can be caught, and one entry per quality band.
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/FishData.h"
#include "config/tables/FishQuaData.h"

namespace Halvoran::Config {

class FishConfig : public BaseConfig<FishData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::FishConfig;

    std::vector<FishQuaData> QuaDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
