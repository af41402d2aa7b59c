#pragma once
// One sold auction item in the auction-over summary: its name and price.
#include <string>
#include <utility>

namespace Halvoran {

class SoldPara {
public:
    std::string name;
    double value = 0;

    SoldPara& SetName(std::string value_) {
        name = std::move(value_);
        return *this;
    }
    SoldPara& SetValue(double value_) {
        value = value_;
        return *this;
    }
};

}  // namespace Halvoran
