/*
 * Visits the enemy list, the one field this table adds.
 */
#include "config/tables/EnemyConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EnemyConfig::Visit(FieldVisitor& v) {
    Field(v, "EnemyDatas", EnemyDatas);
}

}  // namespace Halvoran::Config
