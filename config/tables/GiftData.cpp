/*
 * Hands one gift row to a visitor; Id and Quality are required, and GetConfigByQuality finds rows
 * by Quality.
 */
#include "config/tables/GiftData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void GiftData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "Name", Name);
    Field(v, "Quality", Quality, Need::Required);
    Field(v, "AddFavorability", AddFavorability);
    Field(v, "UsefulGiveTimes", UsefulGiveTimes);
}

}  // namespace Halvoran::Config
