#pragma once
// The herbs, their effects by quality, and the quality ladder by age: a herb younger than a step's
// LvLimit is of that step's quality.
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigType.h"
#include "config/model/RewardData.h"

namespace Halvoran::Config {

struct HerbBuffData {
    ItemQuality Quality = ItemQuality::White;
    std::vector<BuffData> Buffs;
    std::vector<RewardData> Rewards;
    void Visit(FieldVisitor& v);
};

struct HerbData : ItemData {
    int32_t Quality = 0;
    float AppearCost = 0;
    double ValueRate = 1;
    std::vector<HerbBuffData> Buffs;
    void Visit(FieldVisitor& v) override;
};

struct HerbQualityData {
    ItemQuality Quality = ItemQuality::White;
    float LvLimit = 0;
    void Visit(FieldVisitor& v);
};

class HerbConfig : public BaseConfig<HerbData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::HerbConfig;
    std::vector<HerbQualityData> QualityDatas;
    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
