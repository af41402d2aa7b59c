#pragma once
// The summary of an auction's sold items with the fee rate in percent, shown by the auction-over tip.
#include <memory>
#include <vector>

#include "game/common/SoldPara.h"

namespace Halvoran {

class AuctionOverPara {
public:
    double rate = 0.1;
    std::vector<std::shared_ptr<SoldPara>> soldParas;

    AuctionOverPara& SetRate(double value) {
        rate = value;
        return *this;
    }
    // Copies each entry, so later changes to the sender's list do not reach the tip.
    AuctionOverPara& SetSoldParas(const std::vector<std::shared_ptr<SoldPara>>& paras);
};

}  // namespace Halvoran
