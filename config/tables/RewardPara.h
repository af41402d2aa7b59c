#pragma once
// The description of one reward to be granted; the chained setters return the same record.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

struct RewardPara {
    RewardType type = RewardType::Exp;
    ItemQuality quality = ItemQuality::White;
    float years = 1;
    float value = 1;
    RewardBoxLv boxLv = RewardBoxLv::Primary;

    RewardPara& SetType(RewardType t) {
        type = t;
        return *this;
    }
    RewardPara& SetQuality(ItemQuality q) {
        quality = q;
        return *this;
    }
    RewardPara& SetYears(float y) {
        years = y;
        return *this;
    }
    RewardPara& SetValue(float v) {
        value = v;
        return *this;
    }
    RewardPara& SetBoxLv(RewardBoxLv lv) {
        boxLv = lv;
        return *this;
    }
};

}  // namespace Halvoran::Config
