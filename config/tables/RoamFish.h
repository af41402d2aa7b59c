#pragma once
// A roam effect: the player goes fishing.
#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RoamFish : OptionEffectData {
    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
