#pragma once
// A roam effect: a dialogue, then rewards and buffs.
#include <cstdint>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/RewardData.h"
#include "config/tables/OptionEffectData.h"
#include "config/tables/SocialWords.h"

namespace Halvoran::Config {

class FieldVisitor;

struct DialogOptionEffectData : OptionEffectData {
    std::vector<SocialWords> Words;
    int32_t Count = 0;
    std::vector<RewardData> Rewards;
    std::vector<BuffData> Buffs;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
