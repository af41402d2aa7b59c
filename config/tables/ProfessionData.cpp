/*
 * Passes one profession row to a field visitor, with only the Id marked as required.
 */
#include "config/tables/ProfessionData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ProfessionData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Rate", Rate);
    Field(v, "ApoAdd", ApoAdd);
}

}  // namespace Halvoran::Config
