#pragma once
// The buff-quality weights of gongfa by quality.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/GongfaQuaData.h"

namespace Halvoran::Config {

class GongfaQuaConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::GongfaQuaConfig;
    std::vector<GongfaQuaData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
