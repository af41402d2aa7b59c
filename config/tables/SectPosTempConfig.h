#pragma once
// The positions a sect of each grade holds, and the salary of each position.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/SectPosSalaryData.h"
#include "config/tables/SectPosTempData.h"

namespace Halvoran::Config {

class SectPosTempConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::SectPosTempConfig;

    std::vector<SectPosTempData> SectPosTempDatas;
    std::vector<SectPosSalaryData> SalaryDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
