#pragma once
// The weight of one reward-box level among a mission level's boxes.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct MissionBoxData {
    float Rate = 1;
    RewardBoxLv Lv = RewardBoxLv::Primary;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
