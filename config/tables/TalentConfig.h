#pragma once
// The talent table: every talent, the weights of the talent qualities, and the talents that set the
// quality of the others offered beside them at character creation.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/TalentItemData.h"
#include "config/tables/TalentQuaRate.h"

namespace Halvoran::Config {

class TalentConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::TalentConfig;

    std::vector<std::shared_ptr<TalentItemData>> Talents;
    std::vector<TalentQuaRate> Rates;
    std::vector<int32_t> InfOtherTalents;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
