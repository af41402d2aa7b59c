#pragma once
// The power of cards by school and grade with the skills of each school, and the odds of the grades in
// each pack.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/CardLevelPart.h"
#include "config/tables/CardPackPowerPart.h"

namespace Halvoran::Config {

class CardLevelConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::CardLevelConfig;
    std::vector<CardLevelPart> CardLevelDatas;
    std::vector<CardPackPowerPart> CardPackDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
