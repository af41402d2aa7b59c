#pragma once
// The card shop's entries, one pack each; the shop page asks for them by the ids 0, 1, 2 and so on.
#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/CardShopItemData.h"

namespace Halvoran::Config {

class CardShopConfig : public BaseConfig<CardShopItemData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::CardShopConfig;
};

}  // namespace Halvoran::Config
