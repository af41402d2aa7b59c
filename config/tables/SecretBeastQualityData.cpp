/*
 * Passes a quality, marked Required, and its weight, which is not and starts at 0.
 */
#include "config/tables/SecretBeastQualityData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void SecretBeastQualityData::Visit(FieldVisitor& v) {
    Field(v, "PetQuality", PetQuality, Need::Required);
    Field(v, "Weight", Weight);
}

}  // namespace Halvoran::Config
