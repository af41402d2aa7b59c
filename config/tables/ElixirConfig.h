#pragma once
// The elixirs: their elements, which the furnace matches against the herbs put in, and their
// effects by quality.
#include <string>
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigType.h"
#include "config/model/RewardData.h"
#include "config/tables/HomeEnums.h"

namespace Halvoran::Config {

struct ElixirEffectData {
    ItemQuality Quality = ItemQuality::White;
    std::vector<BuffData> Buffs;
    std::vector<RewardData> RewardDatas;
    void Visit(FieldVisitor& v);
};

struct ElixirData : ItemData {
    std::string Remark;
    bool CanRoll = true;
    std::vector<ElementType> ElementTypes;
    std::vector<ElixirEffectData> EffectDatas;
    void Visit(FieldVisitor& v) override;
};

class ElixirConfig : public BaseConfig<ElixirData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::ElixirConfig;
};

}  // namespace Halvoran::Config
