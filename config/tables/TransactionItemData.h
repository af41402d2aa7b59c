#pragma once
// One choice of trade goods: the kinds a character may offer, one of which is drawn by weight.
#include <vector>

#include "config/tables/TransactionItemPart.h"

namespace Halvoran::Config {

struct TransactionItemData {
    std::vector<TransactionItemPart> Parts;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
