#pragma once
// One kind of auction item with its weight among the kinds and the weights of its qualities.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemQuaRateData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct AuctionItemData {
    ItemType Type = ItemType::None;
    float Rate = 0;
    std::vector<ItemQuaRateData> ItemQualities;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
