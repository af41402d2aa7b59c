/*
 * Declares the pet table, a list of shared pet rows that its Visit override hands to a field
 * visitor.
 */
#pragma once
// Every kind of pet.
#include <memory>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/PetItemData.h"

namespace Halvoran::Config {

class PetConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::PetConfig;

    // Entries may be null: CheckPets tests each pointer before it reads the row.
    std::vector<std::shared_ptr<PetItemData>> PetDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
