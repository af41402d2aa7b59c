#pragma once
// A roam effect: duel gains, Count of them drawn from Rewards, repeats allowed when CanDup.
#include <cstdint>
#include <vector>

#include "config/tables/ApoRewardData.h"
#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoRewardOptionData : OptionEffectData {
    int32_t Count = 0;
    bool CanDup = false;
    std::vector<Config::ApoRewardData> Rewards;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
