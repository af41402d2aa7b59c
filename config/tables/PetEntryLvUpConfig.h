#pragma once
// The growth per advance of pet entries, by attribute.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/EntryLvUpData.h"

namespace Halvoran::Config {

class PetEntryLvUpConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::PetEntryLvUpConfig;
    std::vector<EntryLvUpData> EntryLvUpDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
