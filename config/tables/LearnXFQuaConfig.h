#pragma once
// The quality weights of learned arts by level, and the names of the chance bands the learning
// form shows, in ascending order of Rate.
#include <vector>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/model/RateNameData.h"
#include "config/tables/LearnXFQuaData.h"

namespace Halvoran::Config {

class LearnXFQuaConfig : public NormalBaseConfig<LearnXFQuaData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::LearnXFQuaConfig;
    std::vector<RateNameData> RateNameDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
