/*
 * Parses weather JSON through the growth-table schema and registers the result in ConfigStore
 * under EnvironmentConfig, so a test has to call the loader before it runs code that reads that
 * table.
 */
#include "tests/game/weather/WeatherTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/ConfigType.h"
#include "config/tables/GrowthTables.h"

namespace weather_tests {

// The four weights add up to 100 (50 + 30 + 20 + 0), so each also reads as a percentage. Weather 2
// leaves out the Buffs key altogether, which covers a row without it.
const char* const kEnvironmentTable = R"({
  "BaseItemList": [
    {"Id": 1, "Name": "Sunny", "WeatherType": "Sunny", "Duration": 10, "Description": "sun", "Transitions": "fx/Sun",
     "Buffs": [{"Type": "ExpIncSpeed", "Value": 5, "IsPercent": true, "DuraType": "Forever"},
               {"Type": "Atk", "Value": 20, "DuraType": "Forever"}]},
    {"Id": 2, "Name": "Overcast", "WeatherType": "Overcast", "Duration": 20, "Description": "clouds"},
    {"Id": 3, "Name": "Rain", "WeatherType": "Rainstorm", "Duration": 15, "Description": "rain",
     "Buffs": [{"Type": "HpLimit", "Value": 10, "IsPercent": true, "DuraType": "Forever"}]},
    {"Id": 4, "Name": "NineSuns", "WeatherType": "SpWeatherNineSun", "Duration": 1, "Description": "nine suns",
     "Buffs": [{"Type": "Atk", "Value": 30, "IsPercent": true, "DuraType": "Forever"}]}
  ],
  "WeatherPowerParts": [
    {"WeatherType": "Sunny", "Power": 50},
    {"WeatherType": "Overcast", "Power": 30},
    {"WeatherType": "Rainstorm", "Power": 20},
    {"WeatherType": "SpWeatherNineSun", "Power": 0}
  ]
})";

void LoadEnvironmentTable(const std::string& json) {
    using namespace Halvoran::Config;
    // Built on the first call and shared by later ones, so repeated loads do not register the
    // tables again.
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        RegisterGrowthTables(s);
        return s;
    }();
    std::vector<std::string> errors;
    auto table =
        ConfigLoader::LoadTable(schema, ConfigType::EnvironmentConfig, json, "EnvironmentConfig", errors);
    // ASSERT_TRUE returns from this function only: a failed load is not registered, but the
    // calling test runs on unless it checks for the failure.
    ASSERT_TRUE(table) << ::testing::PrintToString(errors);
    ConfigStore::Register(ConfigType::EnvironmentConfig, table);
}

}  // namespace weather_tests
