#pragma once
// One kind of goods a character may offer for trade, its weight, and the weights of its qualities.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemQuaRateData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct TransactionItemPart {
    ItemType TransactionItemType = ItemType::None;
    float Rate = 1;
    std::vector<ItemQuaRateData> ItemQualities;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
