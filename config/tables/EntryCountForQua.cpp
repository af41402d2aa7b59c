/*
 * Visits the draw count bounds for one art quality; the quality is required because it identifies
 * the row.
 */
#include "config/tables/EntryCountForQua.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EntryCountForQua::Visit(FieldVisitor& v) {
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "MinCount", MinCount);
    Field(v, "MaxCount", MaxCount);
}

}  // namespace Halvoran::Config
