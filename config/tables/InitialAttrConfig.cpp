/*
 * Selects a growth list by attribute and hands the table's fields to a visitor, with the three
 * base attributes required and the growth lists not.
 */
#include "config/tables/InitialAttrConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

const std::vector<InitialAttrData>* InitialAttrConfig::GrowthOf(AttributeType type) const {
    switch (type) {
        case AttributeType::Atk:
            // The result points into this table, so it must not outlive it.
            return &InitialAtk;
        case AttributeType::Hp:
        // Current HP and its limit grow by the same list.
        case AttributeType::HpLimit:
            return &InitialHp;
        case AttributeType::LifeTime:
            return &InitialLife;
        default:
            return nullptr;
    }
}

void InitialAttrConfig::Visit(FieldVisitor& v) {
    Field(v, "AtkAttr", AtkAttr, Need::Required);
    Field(v, "HpAttr", HpAttr, Need::Required);
    Field(v, "LifeAttr", LifeAttr, Need::Required);
    Field(v, "InitialAtk", InitialAtk);
    Field(v, "InitialHp", InitialHp);
    Field(v, "InitialLife", InitialLife);
}

}  // namespace Halvoran::Config
