#pragma once
// The last affixes of arts; a new art draws one whatever its quality.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/LastAffixData.h"

namespace Halvoran::Config {

class LastAffixConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::LastAffixConfig;
    std::vector<LastAffixData> LastAffixDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
