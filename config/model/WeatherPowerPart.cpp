/*
 * Names the fields of a weather weight for a visitor; the weather is required, while Power starts
 * at 0.
 */
#include "config/model/WeatherPowerPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void WeatherPowerPart::Visit(FieldVisitor& v) {
    Field(v, "WeatherType", WeatherType, Need::Required);
    Field(v, "Power", Power);
}

}  // namespace Halvoran::Config
