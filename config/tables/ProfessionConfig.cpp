/*
 * Hands the profession list to a field visitor under the key Professions.
 */
#include "config/tables/ProfessionConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void ProfessionConfig::Visit(FieldVisitor& v) {
    Field(v, "Professions", Professions);
}

}  // namespace Halvoran::Config
