#pragma once
// The starting attack, HP and lifetime of characters, and the growth of each by practice level (each
// growth list in ascending HighLv).
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/InitialAttr.h"
#include "config/tables/InitialAttrData.h"

namespace Halvoran::Config {

class InitialAttrConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::InitialAttrConfig;
    InitialAttr AtkAttr;
    InitialAttr HpAttr;
    InitialAttr LifeAttr;
    std::vector<InitialAttrData> InitialAtk;
    std::vector<InitialAttrData> InitialHp;
    std::vector<InitialAttrData> InitialLife;

    // The growth list of an attribute: InitialAtk for Atk, InitialHp for Hp and HpLimit, InitialLife
    // for LifeTime; null for the others.
    const std::vector<InitialAttrData>* GrowthOf(AttributeType type) const;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
