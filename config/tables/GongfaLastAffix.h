#pragma once
// The last words of gongfa names.
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"

namespace Halvoran::Config {

class GongfaLastAffix : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::GongfaLastAffix;
    std::vector<std::string> Name;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
