#pragma once
// A special effect of an offering on the weather: a random change, or a change to one weather.
#include <cstdint>

#include "config/tables/OfferingEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SacrificeSpeData {
    SacrificeSpeType SpeType = SacrificeSpeType::ChangeRandEnv;
    // The weather (EnvironmentConfig row) that ChangeAimEnv sets.
    int32_t EnvId = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
