/*
 * Passes the resulting grade, marked Required, then the ends of the level band, LowLv before
 * HighLv.
 */
#include "config/tables/SectCompensation.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectCompensation::Visit(FieldVisitor& v) {
    Field(v, "SectLv", SectLv, Need::Required);
    Field(v, "LowLv", LowLv);
    Field(v, "HighLv", HighLv);
}

}  // namespace Halvoran::Config
