/*
 * Names the fields of an affix and its quality for a visitor; only the quality is required.
 */
#include "config/model/XinfaAffixWithQua.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void XinfaAffixWithQua::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Data", Data);
}

}  // namespace Halvoran::Config
