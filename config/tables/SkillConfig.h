#pragma once
// The skill table: every skill a gongfa may be built from.
#include <memory>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/SkillData.h"

namespace Halvoran::Config {

class SkillConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::SkillConfig;

    std::vector<std::shared_ptr<SkillData>> Skills;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
