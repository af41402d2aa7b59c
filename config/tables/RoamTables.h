#pragma once
// Registers the roam building and event tables of both maps and the duel item, battle-log and
// end-reward tables with the game's schema: their classes, the option-effect and argument kinds, the
// rows the code relies on, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterRoamTables(ConfigSchema& schema);

}  // namespace Halvoran::Config
