/*
 * Visits nothing beyond the base effect's fields, as fishing adds none.
 */
#include "config/tables/RoamFish.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamFish::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
}

}  // namespace Halvoran::Config
