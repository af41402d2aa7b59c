#pragma once
// The idle rewards that float across the idle screen, their weights, amounts and qualities, and the
// range of game years between two of them.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"

namespace Halvoran::Config {

struct ItemQualityRate {
    ItemQuality Quality = ItemQuality::White;
    float Rate = 1;
    void Visit(FieldVisitor& v);
};

struct HangRewardData {
    float Rate = 1;
    RewardType Type = RewardType::Exp;
    float MinValue = 1;
    float MaxValue = 1;
    std::vector<ItemQualityRate> QualityRates;
    void Visit(FieldVisitor& v);
};

class HangConfig : public NormalBaseConfig<HangRewardData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::HangConfig;
    float MinYear = 0;
    float MaxYear = 0;
    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
