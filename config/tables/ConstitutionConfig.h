/*
 * Defines the constitution table as a plain vector of rows stored by value, together with its
 * ConfigType value and the override that visits the list.
 */
#pragma once
// The constitutions characters are born with.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/ConstitutionData.h"

namespace Halvoran::Config {

class ConstitutionConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::ConstitutionConfig;
    std::vector<ConstitutionData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
