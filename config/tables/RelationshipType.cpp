/*
 * Maps relationships to and from their table names, shifting by one because None is -1 while name
 * indexes start at 0.
 */
#include "config/tables/RelationshipType.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

// Stops the build if a member is added or removed before SectMate; the name list must then change
// too.
static_assert(static_cast<int>(RelationshipType::SectMate) == 9);

const EnumNames& RelationshipTypeNames() {
    static const EnumNames names(
        "RelationshipType",
        "None, Master, Father, Mother, Brother, Friend, Partner, Apprentice, Children, "
        "Enemy, SectMate");
    return names;
}

// Friend is 4, so it goes to the visitor as index 5; the index is turned back afterwards in case
// the visitor changed it.
void VisitValue(FieldVisitor& v, RelationshipType& x) {
    int index = static_cast<int>(x) + 1;
    v.Enum(index, RelationshipTypeNames());
    x = static_cast<RelationshipType>(index - 1);
}

}  // namespace Halvoran::Config
