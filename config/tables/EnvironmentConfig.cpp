/*
 * Visits the weather rows through the base table, then the starting weather weights.
 */
#include "config/tables/EnvironmentConfig.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void EnvironmentConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig::Visit(v);
    Field(v, "WeatherPowerParts", WeatherPowerParts);
}

}  // namespace Halvoran::Config
