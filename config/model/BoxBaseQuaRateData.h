#pragma once
// The weight of one reward-box level.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct BoxBaseQuaRateData {
    RewardBoxLv BoxLv = RewardBoxLv::Primary;
    float Rate = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
