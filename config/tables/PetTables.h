#pragma once
// Registers the pet, pet mood, pet personality, spirit-tree, tree event and reunion tree tables with
// the game's schema: their classes, the rows the code relies on, and each table's own checks.
namespace Halvoran::Config {

class ConfigSchema;

void RegisterPetTables(ConfigSchema& schema);

}  // namespace Halvoran::Config
