#pragma once
// One personality of a pet: the mood a pet of it is in at each of the four mood levels.
#include <cstdint>
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct PetPersonalityData {
    int32_t Id = 0;
    std::string Name;
    int32_t HighestMood = 0;
    int32_t HighMood = 0;
    int32_t LowMood = 0;
    int32_t LowestMood = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
