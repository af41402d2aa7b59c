#pragma once
// A buff tied to one weather.
#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct WeatherEffectPart {
    Config::WeatherType WeatherType = Config::WeatherType::Any;
    BuffData WeatherEffect;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
