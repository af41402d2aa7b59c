/*
 * Hands the pet list to a field visitor under its table key, marked as required.
 */
#include "config/tables/PetConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void PetConfig::Visit(FieldVisitor& v) {
    Field(v, "PetDatas", PetDatas, Need::Required);
}

}  // namespace Halvoran::Config
