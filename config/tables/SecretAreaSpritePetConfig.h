#pragma once
// The spirit beasts of the secret area at one grade: how many appear and their qualities.
#include <cstdint>
#include <vector>

#include "config/tables/SecretBeastQualityData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SecretAreaSpritePetConfig {
    int32_t MinCount = 0;
    int32_t MaxCount = 0;
    std::vector<SecretBeastQualityData> PetConfig;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
