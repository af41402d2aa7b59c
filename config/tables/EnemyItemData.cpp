/*
 * Visits an enemy's common item fields first, then its picture, attack and health limit.
 */
#include "config/tables/EnemyItemData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EnemyItemData::Visit(FieldVisitor& v) {
    ItemData::Visit(v);
    Field(v, "WholeBody", WholeBody);
    Field(v, "Atk", Atk);
    Field(v, "HpLimit", HpLimit);
}

}  // namespace Halvoran::Config
