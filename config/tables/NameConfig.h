#pragma once
// The pools of family names and given names from which random characters are named.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"

namespace Halvoran::Config {

class NameConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::NameConfig;

    std::vector<std::string> LastName;
    std::vector<std::string> FirstName;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
