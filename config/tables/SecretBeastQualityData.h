#pragma once
// One quality of the spirit beasts of the secret area, with its weight.
#include <cstdint>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SecretBeastQualityData {
    ItemQuality PetQuality = ItemQuality::White;
    int32_t Weight = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
