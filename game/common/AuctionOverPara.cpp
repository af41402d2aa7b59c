/*
 * Replaces the sold list on each call instead of adding to it, and skips null entries.
 */
#include "game/common/AuctionOverPara.h"

namespace Halvoran {

AuctionOverPara& AuctionOverPara::SetSoldParas(const std::vector<std::shared_ptr<SoldPara>>& paras) {
    soldParas.clear();
    for (const auto& p : paras)
        if (p) soldParas.push_back(std::make_shared<SoldPara>(*p));
    return *this;
}

}  // namespace Halvoran
