#pragma once
// A roam effect: the monster fight.
#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RoamMonsterBat : OptionEffectData {
    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
