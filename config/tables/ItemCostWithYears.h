#pragma once
// One price step of goods priced by their age: from Years on, each started period of Years
// adds Value (money) or CostContribution (sect contribution).

namespace Halvoran::Config {

class FieldVisitor;

struct ItemCostWithYears {
    float Years = 0;
    float Value = 0;
    float CostContribution = 1;
    float CostFishCoin = 1;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
