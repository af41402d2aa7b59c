#pragma once
// A roam effect: a battle, with what each of its ends grants.
#include <cstdint>
#include <vector>

#include "config/tables/BattleEndData.h"
#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RoamBattle : OptionEffectData {
    int32_t Count = 0;
    std::vector<BattleEndData> BattleEndDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
