#pragma once
// The body ladder: one name per body level (indexed by the level) and the levels' rows.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/BodyLvData.h"

namespace Halvoran::Config {

class BodyLvConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::BodyLvConfig;
    std::vector<std::string> BodyNames;
    std::vector<BodyLvData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
