/*
 * Visits a cushion meditation's required id and its years of practice, which start at 1.
 */
#include "config/tables/CushionPracticeData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void CushionPracticeData::Visit(FieldVisitor& v) {
    Field(v, "Id", Id, Need::Required);
    Field(v, "PracticeYear", PracticeYear);
}

}  // namespace Halvoran::Config
