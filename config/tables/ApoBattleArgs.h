#pragma once
// One argument of a battle-log template: what its placeholder shows.
#include "config/tables/ApoEnums.h"
#include "config/tables/BaseArgs.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoBattleArgs : BaseArgs {
    ApoBattleParaType ParaType = ApoBattleParaType::Attacker;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
