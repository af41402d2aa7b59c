#pragma once
// A roam effect: the inspiration game, with duel gains on the duel map.
#include <vector>

#include "config/tables/ApoRewardData.h"
#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RoamInspiration : OptionEffectData {
    bool IsApo = false;
    std::vector<Config::ApoRewardData> ApoRewardData;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
