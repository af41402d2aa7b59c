#pragma once
// The growth per advance of the vice and the main entries of cultivation arts, by attribute.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/EntryLvUpData.h"

namespace Halvoran::Config {

class EntryLvUpConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::EntryLvUpConfig;
    std::vector<EntryLvUpData> EntryLvUpDatas;
    std::vector<EntryLvUpData> MainEntryLvDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
