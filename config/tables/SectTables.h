#pragma once
// Registers the sect, sect facility and sect event tables with the game's schema: their classes, the
// rows the code relies on, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterSectTables(ConfigSchema& schema);

}  // namespace Halvoran::Config
