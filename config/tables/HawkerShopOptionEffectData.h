#pragma once
// A roam effect: a hawker's shop opens.
#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct HawkerShopOptionEffectData : OptionEffectData {
    HawkerShopType ShopType = HawkerShopType::CoinShop;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
