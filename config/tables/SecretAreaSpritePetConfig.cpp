/*
 * Passes the lower and upper count, then the weighted quality list, with none of them marked
 * Required.
 */
#include "config/tables/SecretAreaSpritePetConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SecretAreaSpritePetConfig::Visit(FieldVisitor& v) {
    Field(v, "MinCount", MinCount);
    Field(v, "MaxCount", MaxCount);
    Field(v, "PetConfig", PetConfig);
}

}  // namespace Halvoran::Config
