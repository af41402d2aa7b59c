#pragma once
// One item offered at an auction: its kind and quality as drawn from the auction table.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

struct AuctionPara {
    ItemType type = ItemType::Herb;
    ItemQuality quality = ItemQuality::White;

    ItemType Type() const { return type; }
    ItemQuality Quality() const { return quality; }
};

}  // namespace Halvoran::Config
