#pragma once
// The authored sects and the material of generated ones: name suffixes, descriptions, hidden sects,
// and the rule that lets a new sect's grade follow the player's highest level.
#include <string>
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/DetachedSectData.h"
#include "config/tables/SectCompensation.h"
#include "config/tables/SectData.h"

namespace Halvoran::Config {

class SectConfig : public BaseConfig<SectData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::SectConfig;

    std::vector<std::string> SectPostfix;
    std::vector<std::string> NormalSectDesc;
    std::vector<DetachedSectData> DetachedDatas;
    float CompensationRate = 0;
    std::vector<SectCompensation> SectCompensations;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
