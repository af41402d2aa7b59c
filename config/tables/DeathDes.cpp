/*
 * Visits the three kinds of death text independently of each other; none of their fields is marked
 * required.
 */
#include "config/tables/DeathDes.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void DeathDes::Visit(FieldVisitor& v) {
    Field(v, "textDes", textDes);
}

void DeathOptionItemData::Visit(FieldVisitor& v) {
    Field(v, "MinFavorability", MinFavorability);
    Field(v, "MaxFavorability", MaxFavorability);
    Field(v, "textDes", textDes);
}

void RevengeDeathDes::Visit(FieldVisitor& v) {
    Field(v, "RelationShip", RelationShip);
    // Inside this struct DeathDes means the string member, which hides the type of the same name.
    Field(v, "DeathDes", DeathDes);
}

}  // namespace Halvoran::Config
