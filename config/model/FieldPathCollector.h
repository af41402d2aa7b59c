#pragma once
// Collects the whole numbers that stand at one field path of a loaded table, with the place of each
// ("BaseItemList[3].BoxId"), for the checks that run after every table has loaded. The path names
// every list step with "[]": "BaseItemList[].BoxId", "BaseItemList[].UnlockIds[]".
#include <cstdint>
#include <string>
#include <vector>

namespace Halvoran::Config {

class ConfigTable;

class FieldPathCollector {
public:
    struct Found {
        std::string place;
        int32_t value;
    };

    static std::vector<Found> Collect(ConfigTable& table, const std::string& path);
};

}  // namespace Halvoran::Config
