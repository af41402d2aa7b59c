/*
 * Names the fields of a weather buff for a visitor; the weather is required, so a forgotten one
 * cannot pass as Any.
 */
#include "config/model/WeatherEffectPart.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void WeatherEffectPart::Visit(FieldVisitor& v) {
    Field(v, "WeatherType", WeatherType, Need::Required);
    Field(v, "WeatherEffect", WeatherEffect);
}

}  // namespace Halvoran::Config
