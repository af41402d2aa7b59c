#pragma once
// Registers the equipment table with the game's schema: its class, the rows the code relies on, and
// its own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterEquipTables(ConfigSchema& schema);

}  // namespace Halvoran::Config
