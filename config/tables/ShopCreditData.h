#pragma once
// One credit level of the player with the shop: what it takes to rise, and the fee kept from sales.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct ShopCreditData {
    int32_t Lv = 0;
    double CreditNeed = 0;
    // In percent of the sale.
    double ServiceRate = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
