#pragma once
// How a shop form is opened when its closing must run something: the close action, the previous form's
// parameter and the shop to show. The fish shop is opened with it too.
#include "config/tables/ShopEnums.h"
#include "framework/ui/game/BaseUICloseFinishAcPara.h"

namespace Halvoran {

class ShopUICloseFinishAcPara : public BaseUICloseFinishAcPara {
public:
    Config::ShopType shopType = Config::ShopType::Normal;

    ShopUICloseFinishAcPara& SetShopType(Config::ShopType type) {
        shopType = type;
        return *this;
    }
};

}  // namespace Halvoran
