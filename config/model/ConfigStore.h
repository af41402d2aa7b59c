#pragma once
// The loaded tables by ConfigType: the typed side of the resource manager's table cache. The first
// table registered under a value stays; tables are never reloaded while the game runs.
#include <memory>

#include "config/model/ConfigType.h"

namespace Halvoran::Config {

class ConfigTable;

class ConfigStore {
public:
    // Null when no table was registered under the value.
    static std::shared_ptr<ConfigTable> Get(ConfigType type);
    // False, keeping the table already there, when the value has one.
    static bool Register(ConfigType type, std::shared_ptr<ConfigTable> table);
    static int Count();
    // Drops every table; for tests and tools that load more than one set.
    static void Clear();
};

}  // namespace Halvoran::Config
