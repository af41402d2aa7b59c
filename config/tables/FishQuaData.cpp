/*
 * Hands one quality band to a visitor field by field; Quality, which lookups match on, is
 * required.
 */
#include "config/tables/FishQuaData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void FishQuaData::Visit(FieldVisitor& v) {
    Field(v, "Icon", Icon);
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "Evaluation", Evaluation);
    Field(v, "Weight", Weight);
}

}  // namespace Halvoran::Config
