#pragma once
// Registers the talent, reward-box, name, gift and bow-fragment tables with the game's schema: their
// classes, the rows the code relies on, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterTalentTables(ConfigSchema& schema);

}  // namespace Halvoran::Config
