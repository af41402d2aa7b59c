#pragma once
// Registers the event, festival, idle-reward and home tables with the game's schema: their classes,
// the rows the code relies on, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterEventTables(ConfigSchema& schema);

}  // namespace Halvoran::Config
