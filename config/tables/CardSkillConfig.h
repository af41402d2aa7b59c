/*
 * Ties the card skill rows to the generic table base and gives the table its own ConfigType value;
 * it adds no fields.
 */
#pragma once
// Every card skill.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/CardSkillItemData.h"

namespace Halvoran::Config {

class CardSkillConfig : public BaseConfig<CardSkillItemData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::CardSkillConfig;
};

}  // namespace Halvoran::Config
