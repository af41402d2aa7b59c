/*
 * Visits just the base effect's fields; the fight has no settings here.
 */
#include "config/tables/RoamMonsterBat.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamMonsterBat::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
}

}  // namespace Halvoran::Config
