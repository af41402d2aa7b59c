/*
 * Ties the table of CardItemData rows to its ConfigType and adds no fields to BaseConfig.
 */
#pragma once
// The authored cards.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/CardItemData.h"

namespace Halvoran::Config {

class CardConfig : public BaseConfig<CardItemData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::CardConfig;
};

}  // namespace Halvoran::Config
