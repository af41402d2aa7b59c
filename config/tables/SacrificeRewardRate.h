#pragma once
// The weight of one kind of offering outcome.
#include "config/tables/OfferingEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SacrificeRewardRate {
    float Rate = 1;
    SacrificeRewardType Type = SacrificeRewardType::Good;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
