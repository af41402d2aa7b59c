#pragma once
// The weight of one weather in the weather draw.
#include <cstdint>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct WeatherPowerPart {
    Config::WeatherType WeatherType = Config::WeatherType::Any;
    int32_t Power = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
