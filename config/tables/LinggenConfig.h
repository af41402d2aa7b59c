#pragma once
// The spirit-root ladder: one name per level (indexed by the level) and the levels' rows.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/LinggenData.h"

namespace Halvoran::Config {

class LinggenConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::LinggenConfig;
    std::vector<std::string> LinggenNames;
    std::vector<LinggenData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
