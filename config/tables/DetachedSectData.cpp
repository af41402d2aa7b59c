/*
 * Visits the two texts of a hidden sect, neither of them marked required.
 */
#include "config/tables/DetachedSectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void DetachedSectData::Visit(FieldVisitor& v) {
    Field(v, "Name", Name);
    Field(v, "Desc", Desc);
}

}  // namespace Halvoran::Config
