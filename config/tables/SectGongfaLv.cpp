/*
 * Hands a quality and its weight to a FieldVisitor, marking only GongfaLv as required.
 */
#include "config/tables/SectGongfaLv.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SectGongfaLv::Visit(FieldVisitor& v) {
    Field(v, "GongfaLv", GongfaLv, Need::Required);
    Field(v, "Weight", Weight);
}

}  // namespace Halvoran::Config
