#pragma once
// The practice-level ladder with its cloud levels. The first cloud level's name list sets how many
// practice levels every cloud level has.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/CloudData.h"
#include "config/tables/PracticeLvData.h"

namespace Halvoran::Config {

class PracticeLvConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::PracticeLvConfig;
    std::vector<std::string> PracticeLvNames;
    std::vector<CloudData> CloudDatas;
    std::vector<PracticeLvData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
