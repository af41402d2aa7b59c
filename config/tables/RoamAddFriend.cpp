/*
 * Visits the base effect's fields alone, since this effect adds none.
 */
#include "config/tables/RoamAddFriend.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void RoamAddFriend::Visit(FieldVisitor& v) {
    OptionEffectData::Visit(v);
}

}  // namespace Halvoran::Config
