#pragma once
// One grade of a facility: its text, its level, the build points to raise it to the next
// level, and what it gives.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/GradeEffectConfig.h"

namespace Halvoran::Config {

class FieldVisitor;

struct FacilityGradeConfig {
    std::string Description;
    int32_t Level = 0;
    int32_t Consume = 0;
    std::vector<GradeEffectConfig> GradeEffect;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
