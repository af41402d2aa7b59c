#pragma once
// The equipment table: normal, tagged special and super equipment alike.
#include <memory>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/EquipItemData.h"

namespace Halvoran::Config {

class EquipConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::EquipConfig;

    std::vector<std::shared_ptr<EquipItemData>> EquipItamDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
