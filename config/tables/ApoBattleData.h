#pragma once
// A roam effect: a duel battle, with what each of its ends grants.
#include <vector>

#include "config/tables/ApoBattleEndData.h"
#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoBattleData : OptionEffectData {
    std::vector<ApoBattleEndData> BattleEndDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
